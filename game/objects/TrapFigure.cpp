/*
 * Drives one skeleton through its idle, caught and beaten animations, while the kinds supply
 * ShowCatch and may override OnDisturbed. A catch clears isActivated and calls OnDisturbed at
 * once, but the losing animation and ShowCatch wait 0.1 s. Being beaten changes nothing until
 * delayTime has passed.
 */
#include "game/objects/TrapFigure.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"

GLOAM_DEFINE_COMPONENT(TrapFigure)

void TrapFigure::Reflect(eng::TypeBuilder<TrapFigure>& t) {
    t.Field("skeleton", &TrapFigure::skeleton).Field("animBe", &TrapFigure::animBe).Field("animLose", &TrapFigure::animLose)
        .Field("animWin", &TrapFigure::animWin).Field("delayTime", &TrapFigure::delayTime);
}

void TrapFigure::Start() {
    TrapLook::Freeze(skeleton.Get(), false);
    TrapLook::Play(skeleton.Get(), animBe);
}

void TrapFigure::ActiveTrap() {
    isActivated = false;
    TrapLook::Freeze(skeleton.Get(), freezesOnCatch_);
    eng::Ref<TrapFigure> self(this);
    Later(0.1f, [self] {
        TrapFigure* t = self.Get();
        if (!t) return;
        TrapLook::Play(t->skeleton.Get(), t->animLose);
        t->ShowCatch();
    });
    OnDisturbed();
}

void TrapFigure::Deactivate() {
    eng::Ref<TrapFigure> self(this);
    Later(delayTime, [self] {
        TrapFigure* t = self.Get();
        if (!t) return;
        t->isActivated = false;
        // Lifts a freeze left by the catch or Pause; at timeScale 0 the beaten animation would
        // stand still.
        TrapLook::Freeze(t->skeleton.Get(), false);
        if (auto* s = t->skeleton.Get(); s && t->turnsWhenBeaten_) {
            // Negating x mirrors without resizing: 0.8 becomes -0.8, and a second run turns it
            // back.
            eng::Vec3 sc = s->node()->LocalScale();
            s->node()->SetLocalScale({-sc.x, sc.y, sc.z});
        }
        TrapLook::Play(t->skeleton.Get(), t->animWin);
        t->OnDisturbed();
    });
}

void TrapFigure::Pause(bool enable) { TrapLook::Freeze(skeleton.Get(), enable); }
