#pragma once
// A bird crossing the top of the level, laying an egg every 4 s while the level runs.
// The rhythm keeps going through a revive offer; only the laying waits for play.
#include "engine/core/Reflect.h"

class BirdLayEggs : public eng::Component {
    GLOAM_COMPONENT(BirdLayEggs)
public:
    eng::Ref<eng::Node> pos0;
    eng::Ref<eng::Node> goTemp;  // the egg template (carries a TrapEggs)
    bool layEggs = false;

    static void Reflect(eng::TypeBuilder<BirdLayEggs>& t);
    void Start() override { layEggs = true; }
    void Update() override;

    static constexpr float kEvery = 4.0f;
};
