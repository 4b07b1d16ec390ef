/*
 * Plays the bird's starting animation and, on a catch, stops its mover and tweens it to a point
 * beside the body, turning it first when the body is on its left.
 */
#include "game/objects/TrapBird.h"

#include "engine/core/TypeBuilder.h"

#include "engine/tween/Tweens.h"
#include "game/objects/TrapLook.h"
#include "game/puzzle/PlayerController.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(TrapBird)

void TrapBird::Reflect(eng::TypeBuilder<TrapBird>& t) {
    t.Field("skeleton", &TrapBird::skeleton).Field("moveObject", &TrapBird::moveObject).Field("animBe", &TrapBird::animBe)
        .Field("attack", &TrapBird::attack).Field("posLose", &TrapBird::posLose);
}

void TrapBird::Start() { TrapLook::Play(skeleton.Get(), animBe); }

void TrapBird::ActiveTrap() {
    isActivated = false;
    PuzzleFx::PlaySound("sfx_lose_lvl136");
    if (MoveObject* m = moveObject.Get()) m->StopMove();
    PlayerController* p = TrapLook::Player();
    if (!p) return;
    eng::Vec2 body = p->GetBodyPos();
    eng::Vec3 at = node()->Position();
    eng::Vec3 scale = node()->LocalScale();
    // Stop one unit short, on the side the bird comes from: with the body at x 2, a bird at 0 goes
    // to x 1, while one at 5 is flipped and goes to x 3.
    float x = body.x - 1;
    if (body.x < at.x) {
        node()->SetLocalScale({-scale.x, scale.y, scale.z});
        x = body.x + 1;
    }
    TrapLook::Play(skeleton.Get(), attack);
    // The swoop takes a few frames, so the bird is seen reaching the body.
    eng::Tweens::Move(node(), {x, body.y + 1, at.z}, 0.15f).SetUpdate(true);
}

// Only the skeleton is passed on; the swoop's tween is not touched here.
void TrapBird::Pause(bool enable) { TrapLook::Freeze(skeleton.Get(), enable); }
