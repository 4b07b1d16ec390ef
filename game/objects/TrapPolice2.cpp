/*
 * Plays an officer's idle, catch and beaten animations, with the catch scene and its position
 * taken from level data. Either ending clears isActivated first.
 */
#include "game/objects/TrapPolice2.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(TrapPolice2)

void TrapPolice2::Reflect(eng::TypeBuilder<TrapPolice2>& t) {
    t.Field("skeleton", &TrapPolice2::skeleton).Field("animBe", &TrapPolice2::animBe).Field("animLose", &TrapPolice2::animLose)
        .Field("animWin", &TrapPolice2::animWin).Field("playerAnimation", &TrapPolice2::playerAnimation)
        .Field("posLose", &TrapPolice2::posLose);
}

void TrapPolice2::Start() { TrapLook::Play(skeleton.Get(), animBe); }

void TrapPolice2::ActiveTrap() {
    isActivated = false;
    // Without posLose the scene plays at the trap's own position.
    TrapLook::LoseAt(TrapLook::PointOf(posLose.Get(), node()->Position().xy()), playerAnimation);
    TrapLook::Play(skeleton.Get(), animLose);
    PuzzleFx::PlaySound("sfx_lose_lvl108");
}

void TrapPolice2::Deactivate() {
    isActivated = false;
    TrapLook::Freeze(skeleton.Get(), false);
    TrapLook::Play(skeleton.Get(), animWin);
    // Hiding the parent hides this trap along with it; a trap with no parent stays in view,
    // playing animWin.
    if (eng::Node* parent = node()->Parent()) parent->SetActive(false);
}

void TrapPolice2::Pause(bool enable) { TrapLook::Freeze(skeleton.Get(), enable); }
