/*
 * Plays the father's starting, losing and winning animations, lifting any freeze on the skeleton
 * beforehand. A catch waits 0.1 s before the losing animation and the character's own loss;
 * turning the trap off waits delayTime, then disarms it, mirrors the skeleton and plays the
 * winning animation.
 */
#include "game/objects/TrapFather.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/shared/Utils.h"

GLOAM_DEFINE_COMPONENT(TrapFather)

void TrapFather::Reflect(eng::TypeBuilder<TrapFather>& t) {
    t.Field("skeleton", &TrapFather::skeleton).Field("animBe", &TrapFather::animBe).Field("animLose", &TrapFather::animLose)
        .Field("animWin", &TrapFather::animWin).Field("hide", &TrapFather::hide).Field("delayTime", &TrapFather::delayTime);
}

void TrapFather::Start() {
    TrapLook::Freeze(skeleton.Get(), false);
    TrapLook::Play(skeleton.Get(), animBe);
    TrapLook::Show(hide.Get(), true);
}

void TrapFather::ActiveTrap() {
    isActivated = false;
    TrapLook::Freeze(skeleton.Get(), false);
    eng::Ref<TrapFather> self(this);
    Later(0.1f, [self] {
        TrapFather* t = self.Get();
        if (!t) return;
        TrapLook::Play(t->skeleton.Get(), t->animLose);
        eng::Vec2 at = t->node()->Position().xy();
        float sx = t->node()->LocalScale().x;
        // The offset follows the node's x scale: at (5, 2) with scale 1 the point is (3.4, 2.8),
        // and with scale -1 it is (6.6, 2.8).
        TrapLook::LoseAt({at.x - 1.6f * sx, at.y + 0.8f}, "z-02-1-lose");
        PuzzleFx::PlaySound("sfx_lose_lvl8");
    });
    Utils::FadeHide(hide.Get(), 0.2f);
}

void TrapFather::Deactivate() {
    eng::Ref<TrapFather> self(this);
    // Until this call runs isActivated is still true; the base Deactivate clears it at once.
    Later(delayTime, [self] {
        TrapFather* t = self.Get();
        if (!t) return;
        t->isActivated = false;
        TrapLook::Freeze(t->skeleton.Get(), false);
        if (auto* s = t->skeleton.Get()) {
            eng::Vec3 sc = s->node()->LocalScale();
            s->node()->SetLocalScale({-sc.x, sc.y, sc.z});
        }
        TrapLook::Play(t->skeleton.Get(), t->animWin);
        Utils::FadeHide(t->hide.Get(), 0.2f);
    });
}

void TrapFather::Pause(bool enable) { TrapLook::Freeze(skeleton.Get(), enable); }
