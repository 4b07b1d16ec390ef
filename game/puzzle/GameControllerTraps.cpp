// The controller's side of traps and collectibles: which loss sequence a trap kind
// plays once it has caught the character, and what a collected item changes.
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/Feature.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/objects/Trap.h"

namespace {
enum class LossFamily { Fall, Fall2, Boom, Eggs, Guard, None };

// Groups the trap kinds by the loss sequence they share. A kind missing from this switch lands in
// None, which makes both ActiveTrap and TrapHandler ignore it, so a new TrapType needs a case
// here.
LossFamily FamilyOf(TrapType t) {
    switch (t) {
        case TrapType::Normal: case TrapType::Spider: case TrapType::Springs: case TrapType::SawBlade:
        case TrapType::Fire: case TrapType::Lazer: case TrapType::Hive: case TrapType::Boxing:
        case TrapType::SnowBall: case TrapType::Enemy: case TrapType::Bird:
            return LossFamily::Fall;
        case TrapType::Normal2: return LossFamily::Fall2;
        case TrapType::Boom: return LossFamily::Boom;
        case TrapType::Eggs: return LossFamily::Eggs;
        case TrapType::Teacher: case TrapType::Father: case TrapType::Sercurity: case TrapType::Police:
        case TrapType::View: case TrapType::Police2: case TrapType::Native: case TrapType::Girl:
            return LossFamily::Guard;
    }
    return LossFamily::None;
}
}  // namespace

// The trap's own catch is its class's override; a kind the game does not know
// (bad level data) catches nothing.
void GameController::ActiveTrap(Trap* trap) {
    if (trap && FamilyOf(trap->trapType) != LossFamily::None) trap->ActiveTrap();
}

void GameController::TrapHandler(Trap* trap) {
    if (trap) TrapHandler(trap->trapType);
}

// Plays a loss as a short timeline: optionally drop the character, run DoActionTrap, then end the
// game as lost. Nothing happens without a level, a player or a known family. It does not check
// whether a sequence is already running.
void GameController::TrapHandler(TrapType type) {
    Level* lv = currentLevel();
    PlayerController* p = lv ? lv->player.Get() : nullptr;
    if (!lv || !p) return;
    LossFamily family = FamilyOf(type);
    if (family == LossFamily::None) return;
    // Read once, before drop() changes the bodies, because it picks the branch for the whole
    // sequence.
    bool held = Trap::IsHanging(p);
    // The steps run later, so they hold references and test them again; a step whose object has
    // gone does nothing.
    eng::Ref<GameController> self(this);
    eng::Ref<PlayerController> pref(p);
    // Every step belongs to the level: leaving it mid-sequence drops the rest.
    auto later = [](float t, std::function<void()> fn) { Trap::LevelDelay(t, std::move(fn)); };
    auto end = [self] {
        if (auto* gc = self.Get()) gc->OnEndGame(false);
    };
    // Returns a function instead of running one: action(true) can be handed to later(), while
    // action(true)() runs at once inside a step that has more to do.
    auto action = [self](bool features) {
        return [self, features] {
            if (auto* gc = self.Get()) gc->DoActionTrap(features);
        };
    };
    auto fall = [pref] {
        if (auto* pc = pref.Get()) pc->PlayHead("z-roi" + std::to_string(eng::Random::Range(1, 4)), false);
    };
    // Captures raw pointers, so it may only be called directly within this method and must not be
    // passed to later().
    auto drop = [p, lv] {
        p->SetKimanticAll(false, 5);
        lv->IsMoving = false;
    };
    switch (family) {
        case LossFamily::Fall:
        case LossFamily::Fall2: {
            // The two fall families differ only here: Fall also deactivates the level's ending
            // features, Fall2 leaves them running.
            bool features = family == LossFamily::Fall;
            if (held) {
                drop();
                // A held character gets a full second to drop before the nodes are hidden, and the
                // loss follows at 1.5 s. One that is not held skips the drop, with the same steps
                // at 0.5 s and 1.0 s.
                later(1.0f, [action, features, fall] { action(features)(); fall(); });
                later(1.5f, end);
            } else {
                later(0.5f, action(features));
                later(1.0f, end);
            }
            break;
        }
        case LossFamily::Boom:
            if (held) {
                drop();
                // The face waits for the action here, while the branch below shows it at once.
                later(0.5f, [action, pref] {
                    action(true)();
                    if (auto* pc = pref.Get()) pc->PlayHead("z-lose3", false);
                });
                later(1.5f, end);
            } else {
                p->PlayHead("z-lose3", false);
                later(0.5f, action(true));
                later(1.0f, end);
            }
            break;
        case LossFamily::Eggs:
            if (held) {
                drop();
                // Two faces in a row: one at the moment of the drop, then a falling one half a
                // second later.
                p->PlayHead("z-lose" + std::to_string(eng::Random::Range(1, 2)), false);
                later(0.5f, [action, fall] { action(true)(); fall(); });
                later(1.5f, end);
            } else {
                later(0.5f, action(true));
                later(1.0f, end);
            }
            break;
        case LossFamily::Guard:
            // Being caught by a guard has no drop, so held or not makes no difference. Movement
            // stops at once, the action follows at 0.1 s and the loss at 1.6 s, leaving 1.5 s
            // between them.
            lv->IsMoving = false;
            later(0.1f, action(true));
            later(1.6f, end);
            break;
        case LossFamily::None: break;
    }
}

// Hides the level's nodes and, if asked, deactivates its ending features. The fail sound plays
// even when no level is loaded.
void GameController::DoActionTrap(bool isActiveFeture) {
    Level* lv = currentLevel();
    if (lv) {
        lv->HideAllNode();
        if (isActiveFeture)
            for (auto& r : lv->endingFeatures)
                if (Feature* f = r.Get()) f->Deactivate();
    }
    PuzzleFx::PlaySound("sfx_fail_sound");
}

void GameController::ItemsHandler(Items* items) {
    if (!items) return;
    Level* lv = currentLevel();
    switch (items->itemsType) {
        case ItemsType::Normal: items->Active(); break;
        case ItemsType::ItemGroup:
        case ItemsType::CoinGroup:
            // Group items also switch the level's shared item picture to its active sprite; a
            // normal item only activates itself. Kinds not listed are left untouched.
            if (lv)
                if (auto* sp = lv->spItems.Get()) sp->sprite = lv->spItemActive;
            items->Active();
            break;
        default: break;
    }
}
