#pragma once
// A saw blade running back and forth along its track at one unit a second, turned to
// face where it goes; it stops where it caught the character or when turned off.
#include <vector>

#include "engine/core/Math.h"
#include "game/objects/Trap.h"

class TrapSawBlade : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapSawBlade, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapSawBlade() { trapType = TrapType::SawBlade; }
    eng::Ref<eng::Node> pos0, pos1;
    eng::Ref<eng::Node> Skeleton;  // the moving blade
    int index = 0;
    bool forward = true;
    bool isMove = false;
    eng::Vec2 taget{};
    std::vector<eng::Vec2> Tagets;

    static void Reflect(eng::TypeBuilder<TrapSawBlade>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::SawBlade;
    }
    void Start() override;
    void FixedUpdate() override;
    void ActiveTrap() override;
    void Deactivate() override;

    static constexpr float kSpeed = 1.0f;

private:
    void NextTarget(eng::Node* blade);
};
