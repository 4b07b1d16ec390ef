/*
 * Plays a teacher's idle, catch and beaten animations. Both endings are delayed, but a catch turns
 * the trap off at once, while a win leaves it on until delayTime has passed.
 */
#include "game/objects/TrapTeacher.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(TrapTeacher)

void TrapTeacher::Reflect(eng::TypeBuilder<TrapTeacher>& t) {
    t.Field("skeleton", &TrapTeacher::skeleton).Field("animBe", &TrapTeacher::animBe).Field("animLose", &TrapTeacher::animLose)
        .Field("animWin", &TrapTeacher::animWin).Field("delayTime", &TrapTeacher::delayTime);
}

void TrapTeacher::Start() {
    TrapLook::Freeze(skeleton.Get(), false);
    TrapLook::Play(skeleton.Get(), animBe);
}

void TrapTeacher::ActiveTrap() {
    isActivated = false;
    // The time scale is still 0 when animLose is set below, so she holds its opening pose unless
    // Pause(false) runs.
    TrapLook::Freeze(skeleton.Get(), true);
    eng::Ref<TrapTeacher> self(this);
    Later(0.1f, [self] {
        TrapTeacher* t = self.Get();
        if (!t) return;
        TrapLook::Play(t->skeleton.Get(), t->animLose);
        PuzzleFx::PlaySound("sfx_Trap_lvl2");
        eng::Vec2 at = t->node()->Position().xy();
        // The scene plays to her left: at (2, 0) it is placed at (0.4, 0.8).
        TrapLook::LoseAt({at.x - 1.6f, at.y + 0.8f}, "z-02-1-lose");
    });
}

void TrapTeacher::Deactivate() {
    eng::Ref<TrapTeacher> self(this);
    Later(delayTime, [self] {
        TrapTeacher* t = self.Get();
        if (!t) return;
        t->isActivated = false;
        // Lifts the freeze so that animWin can move.
        TrapLook::Freeze(t->skeleton.Get(), false);
        TrapLook::Play(t->skeleton.Get(), t->animWin);
    });
}

void TrapTeacher::Pause(bool enable) { TrapLook::Freeze(skeleton.Get(), enable); }
