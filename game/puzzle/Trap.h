#pragma once
// Base of every hazard placed in a level. A trap is armed from creation until it
// fires once (or is disarmed); the level disarms them all on a win. The contact
// handling and the per-kind catch scenes live with the trap classes.
#include "engine/core/Reflect.h"
#include "game/puzzle/TrapType.h"

class Trap : public eng::Component {
    GLOAM_COMPONENT(Trap)
public:
    TrapType trapType = TrapType::Normal;
    bool isActivated = true;
    bool ignoreInpact = false;

    static void Reflect(eng::TypeBuilder<Trap>& t);

    void Awake() override { OnCreated(); }
    // Creation hook: subclasses set their own trapType here.
    virtual void OnCreated() { isActivated = true; }
    virtual void ActiveTrap() { isActivated = false; }
    virtual void Deactivate() { isActivated = false; }
    virtual void Pause(bool /*enable*/) {}
    virtual void ActionStone() { isActivated = false; }
};
