#pragma once
// A meteorite shower: one rock crosses the level every 5 s. The rhythm keeps going
// through a revive offer; only the throw waits for play.
#include "engine/core/Reflect.h"

class TrapMeteorite : public eng::Component {
    GLOAM_COMPONENT(TrapMeteorite)
public:
    eng::Ref<eng::Node> pos0, pos1;
    eng::Ref<eng::Node> goTemp;  // the rock template (carries a TrapNormal)
    bool layEggs = false;

    static void Reflect(eng::TypeBuilder<TrapMeteorite>& t);
    void Start() override { layEggs = true; }
    void Update() override;

    static constexpr float kEvery = 5.0f;
};
