#pragma once
// Base of every hazard placed in a level. A trap is armed from creation until it
// fires once (or is disarmed); the level disarms them all on a win. A touch of the
// body, a hand or an arm catches the character: the trap plays its own catch, the
// head reacts, and the controller either plays the loss at once (the character was
// already falling) or first offers a revive (it was hanging from its pegs).
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "game/objects/TrapType.h"

namespace eng {
class Collider2D;
}
class PlayerController;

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

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // The catch from the disarm on, for a collider already known to be the player's.
    void Hit(eng::Collider2D* collision);
    // Removed after a revive: disarmed, a burst where it stood, faded out.
    void Broken();

    static bool IsPlayerTag(const std::string& tag) { return tag == "Player" || tag == "Hand" || tag == "Arm"; }
    // Both hands hang from their pegs (bodies kinematic). The contact and the loss
    // sequence both ask this one question, so a character that is offered a revive
    // is the one the loss would drop, and a falling one is never offered it.
    static bool IsHanging(const PlayerController* player);
    // A call after `seconds` of real time that belongs to the loaded level: clearing
    // the level (replay, next, menu) drops it unrun.
    static void LevelDelay(float seconds, std::function<void()> fn, eng::Node* owner = nullptr);
    // The same for this trap's own steps; a trap shown outside any level (the trap
    // sample) runs them on its own object.
    void Later(float seconds, std::function<void()> fn) { LevelDelay(seconds, std::move(fn), node()); }
    // What the last catch of any trap did, for probes and tests.
    struct LastCatch {
        bool held = false;       // the revive branch was taken
        bool reaction = false;   // the head reacted
        std::string headAnimation;
        eng::Vec2 point{};
        TrapType kind = TrapType::Normal;  // which kind of trap caught
        eng::Ref<eng::Node> trap;          // and which one
    };
    static const LastCatch& Last();

private:
    void OnReviveResult(bool revived, bool handContact, bool reacted);
    static LastCatch& LastWritable();
};
