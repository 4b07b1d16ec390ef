/*
 * Runs a hazard's catch from contact to loss or revive. A trigger contact leads to Hit, which
 * disarms the trap, marks the level as ending, plays the reaction and then either schedules the
 * loss or asks about a revive after a second. The answer reaches OnReviveResult, which plays the
 * loss, or undoes the ending and breaks the trap. Delayed steps go through LevelDelay, and the
 * record of the last catch is one static shared by all traps.
 */
#include "game/objects/Trap.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Tweens.h"
#include "game/objects/FxPlayer.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/PlayEvents.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/puzzle/PuzzleRules.h"
#include "game/shared/ResourcesCache.h"
#include "game/shared/Utils.h"

GLOAM_DEFINE_COMPONENT(Trap)

void Trap::Reflect(eng::TypeBuilder<Trap>& t) {
    t.Field("trapType", &Trap::trapType).Field("ignoreInpact", &Trap::ignoreInpact);
}

namespace {
Level* CurrentLevel() {
    GameController* gc = GameController::Instance;
    return gc ? gc->currentLevel() : nullptr;
}

bool OnFinish(const HandController* h) {
    const Node* n = h ? h->currentNode.Get() : nullptr;
    return n && n->nodeType == NodeType::Finish;
}
}  // namespace

Trap::LastCatch& Trap::LastWritable() {
    static LastCatch last;
    return last;
}

const Trap::LastCatch& Trap::Last() { return LastWritable(); }

bool Trap::IsHanging(const PlayerController* player) {
    const HandController* l = player ? player->leftHand.Get() : nullptr;
    const HandController* r = player ? player->rightHand.Get() : nullptr;
    return l && r && l->IsKinematic() && r->IsKinematic();
}

// The tween's target decides what the call belongs to: the current level if there is one,
// otherwise the owner. With a level loaded the owner is ignored, so fn must cope with the trap
// having gone first.
void Trap::LevelDelay(float seconds, std::function<void()> fn, eng::Node* owner) {
    Level* lv = CurrentLevel();
    eng::Node* target = lv ? lv->node() : owner;
    // With neither there is nothing for the call to belong to, and nothing to act on.
    if (!target) return;
    eng::Tweens::DelayedCall(seconds, std::move(fn), true).SetTarget(target);
}

void Trap::OnTriggerEnter2D(eng::Collider2D* other) {
    GameController* gc = GameController::Instance;
    if (!gc || !gc->IsLive() || !isActivated || !other) return;
    const std::string& tag = other->tag();
    if (IsPlayerTag(tag)) {
        Hit(other);
    } else if (tag == "Stone") {
        ActionStone();
    }
}

void Trap::Hit(eng::Collider2D* collision) {
    GameController* gc = GameController::Instance;
    Level* lv = CurrentLevel();
    if (!gc || !lv || !collision) return;
    // Disarming comes first so that a second collider touching from now on is turned away by the
    // check in OnTriggerEnter2D.
    isActivated = false;
    gc->IsEnding = true;
    lv->SetOutcome("trap");
    gc->ActiveTrap(this);

    PlayerController* p = lv->player.Get();
    // Resting on both finish pegs the level is as good as won: no revive to offer.
    bool bothFinish = p && OnFinish(p->leftHand.Get()) && OnFinish(p->rightHand.Get());
    // A revive needs both hands kinematic and at least one of them off a finish peg. With no
    // player IsHanging is false, so the loss runs directly.
    bool running = bothFinish || !IsHanging(p);
    lv->IsMoving = false;
    eng::Vec2 here = node()->Position().xy();
    eng::Vec2 point = collision->ClosestPoint(here);
    bool handContact = collision->tag() == "Hand" || collision->tag() == "Arm";

    LastCatch& last = LastWritable();
    // Resetting the whole record keeps the reaction and head name of an earlier catch out of this
    // one when the reaction below is skipped.
    last = LastCatch{};
    last.held = !running;
    last.point = point;
    last.kind = trapType;
    last.trap = eng::Ref<eng::Node>(node());
    if (!ignoreInpact && p) {
        if (handContact)
            if (HandController* moving = lv->CurrentHandMove.Get()) p->InPact(moving);
        int n = eng::Random::Range(1, 2);
        p->HeadBe();
        std::string head = trapType == TrapType::Boom ? "z-lose3" : "z-lose" + std::to_string(n);
        p->PlayHead(head, trapType != TrapType::Boom);
        PuzzleFx::PlaySound("sfx_dau_khi_cham_gai_" + std::to_string(n));
        last.reaction = true;
        last.headAnimation = head;
    }
    gc->ShowInpact(point);

    eng::Ref<Trap> self(this);
    LevelDelay(0.1f, [self] {
        if (Trap* t = self.Get()) t->Pause(true);
    });
    TrapType type = trapType;
    if (running) {
        // Only the type is captured, so the loss does not depend on the trap outliving the wait.
        LevelDelay(ignoreInpact ? 0.2f : 0.25f, [type] {
            if (auto* g = GameController::Instance) g->TrapHandler(type);
        });
        return;
    }
    bool reacted = !ignoreInpact;
    eng::Ref<Level> level(lv);
    LevelDelay(1.0f, [self, type, handContact, reacted, level] {
        auto answer = [self, type, handContact, reacted, level](bool revived) {
            // An answer that comes after its level was left belongs to nothing now.
            if (!level.Get() || CurrentLevel() != level.Get()) return;
            if (Trap* t = self.Get()) {
                t->OnReviveResult(revived, handContact, reacted);
            } else if (auto* g = GameController::Instance; g && !revived) {
                g->TrapHandler(type);  // the trap went away meanwhile; the loss still stands
            }
        };
        PlayEvents* screens = PlayEvents::Current();
        // When there is no screen to ask, or AskRevive returns false, the answer is given here as
        // a refusal, so the level still ends in a loss.
        if (!screens || !screens->AskRevive(answer)) answer(false);
    });
}

void Trap::OnReviveResult(bool revived, bool handContact, bool reacted) {
    GameController* gc = GameController::Instance;
    Level* lv = CurrentLevel();
    if (!gc || !lv) return;
    if (!revived) {
        gc->TrapHandler(trapType);
        return;
    }
    // Takes back what Hit set; with IsEnding or the "trap" outcome left in place the revived level
    // would still carry the marks of a loss.
    gc->IsEnding = false;
    gc->isMove = false;
    lv->SetOutcome("");
    Broken();
    PlayerController* p = lv->player.Get();
    if (!p) return;
    p->ChangeArmLength(PuzzleRules::kReviveArmLength);
    HandController* moving = lv->CurrentHandMove.Get();
    if (moving) moving->SwithNode(moving->currentNode.Get(), {});
    p->PlayHead("z-01-be", true);
    p->FadeShow();
    // Same conditions as the InPact call in Hit: a touch by hand or arm, a reaction that was not
    // ignored, and a moving hand.
    if (reacted && handContact && moving) p->UnInPact(moving);
}

void Trap::Broken() {
    Deactivate();
    Level* lv = CurrentLevel();
    auto prefab = ResourcesCache::Load<eng::Prefab>("Effects/FxBroken");
    if (!prefab) {
        eng::Log::Warn("trap") << "effect \"Effects/FxBroken\" is missing; the trap breaks without it";
    } else if (lv) {
        // The crack sounds at once, the burst follows a hundredth of a second later,
        // and the effect is gone after 2 s.
        FxPlayer::Spawn(prefab.get(), lv->node(), node()->Position(), 0.01f, 2.0f);
    }
    // The node is held through a Ref because it may be destroyed before the 0.2 s are up.
    eng::Ref<eng::Node> me(node());
    LevelDelay(0.2f, [me] {
        if (auto* n = me.Get()) Utils::FadeHide(n, 0.2f);
    });
}
