/*
 * Switches an officer between idle, catch and beaten animations, with the cap hidden until he is
 * beaten.
 */
#include "game/objects/TrapPolice.h"

#include "engine/core/TypeBuilder.h"

#include "game/objects/TrapLook.h"
#include "game/shared/Utils.h"

GLOAM_DEFINE_COMPONENT(TrapPolice)

void TrapPolice::Reflect(eng::TypeBuilder<TrapPolice>& t) {
    t.Field("skeleton", &TrapPolice::skeleton).Field("animBe", &TrapPolice::animBe).Field("animLose", &TrapPolice::animLose)
        .Field("animWin", &TrapPolice::animWin).Field("hat", &TrapPolice::hat);
}

void TrapPolice::Start() {
    TrapLook::Play(skeleton.Get(), animBe);
    if (auto* h = hat.Get()) h->node()->SetActive(false);
}

void TrapPolice::ActiveTrap() {
    isActivated = false;
    eng::Vec2 at = node()->Position().xy();
    // The scene plays beside the officer, not on him: from (3, 1) it is placed at (4.2, 1.7).
    TrapLook::LoseAt({at.x + 1.2f, at.y + 0.7f}, "z-02-1-lose");
    TrapLook::Play(skeleton.Get(), animLose);
    if (auto* h = hat.Get()) h->node()->SetActive(false);
}

void TrapPolice::Deactivate() {
    isActivated = false;
    // A pause may have left the time scale at 0, which would hold animWin on its first frame.
    TrapLook::Freeze(skeleton.Get(), false);
    TrapLook::Play(skeleton.Get(), animWin);
    Utils::FadeSpriteRenderer(hat.Get(), 0.2f, true);
}

void TrapPolice::Pause(bool enable) { TrapLook::Freeze(skeleton.Get(), enable); }
