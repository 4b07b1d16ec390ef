#pragma once
// A beehive: calm until touched, then the swarm comes out.
#include "game/objects/Trap.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/shared/Utils.h"

class TrapHive : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapHive, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapHive() { trapType = TrapType::Hive; }
    eng::Ref<eng::Node> be;
    eng::Ref<eng::Node> active;

    static void Reflect(eng::TypeBuilder<TrapHive>& t);
    void OnCreated() override {
        isActivated = true;
        trapType = TrapType::Hive;
    }
    void Start() override {
        if (auto* n = be.Get()) n->SetActive(true);
        if (auto* n = active.Get()) n->SetActive(false);
    }
    void ActiveTrap() override {
        PuzzleFx::PlaySound("sfx_trap_hive");
        Utils::FadeHide(be.Get(), 0.2f);
        Utils::FadeShow(active.Get(), 0.2f);
        isActivated = false;
    }
};
