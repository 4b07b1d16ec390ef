/*
 * Ends a ball in one of two ways: a catch hides it and stops its collisions, while a switch-off
 * hides the thrower instead.
 */
#include "game/objects/TrapSnowBall.h"

#include "engine/core/TypeBuilder.h"

#include "engine/physics/Collider2D.h"
#include "game/objects/TrapSnowBoy.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(TrapSnowBall)

void TrapSnowBall::Reflect(eng::TypeBuilder<TrapSnowBall>& t) {
    t.Field("renderer", &TrapSnowBall::renderer).Field("collider2D", &TrapSnowBall::collider2D);
}

void TrapSnowBall::ActiveTrap() {
    isActivated = false;
    PuzzleFx::PlaySound("sfx_trap_snowball");
    // The node itself stays alive here; the thrower's timer destroys it later.
    if (auto* r = renderer.Get()) r->SetEnabled(false);
    if (auto* c = collider2D.Get()) c->SetEnabled(false);
}

void TrapSnowBall::Deactivate() {
    isActivated = false;
    if (TrapSnowBoy* boy = trapSnowBoy.Get()) boy->node()->SetActive(false);
}
