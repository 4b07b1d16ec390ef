/*
 * Sends a node along a route, one tween per point, each completed tween starting the next through
 * Next. Update hides the node once the game is ending.
 */
#include "game/objects/TrapTheft.h"

#include "engine/core/TypeBuilder.h"

#include "engine/tween/Tweens.h"
#include "game/objects/TrapLook.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"

GLOAM_DEFINE_COMPONENT(TrapTheft)

void TrapTheft::Reflect(eng::TypeBuilder<TrapTheft>& t) { t.Field("speed", &TrapTheft::speed).Field("listTf", &TrapTheft::listTf); }

void TrapTheft::FixedUpdate() {
    Level* lv = TrapLook::CurrentLevel();
    // Nothing here clears active, so the route starts once; its points are copied then, and moving
    // them later has no effect.
    if (active || !lv || !lv->IsMoving) return;
    active = true;
    lisPos.clear();
    for (auto& r : listTf)
        if (auto* n = r.Get()) lisPos.push_back(n->Position().xy());
    index = 0;
    Next();
}

void TrapTheft::Update() {
    GameController* gc = GameController::Instance;
    if (gc && gc->IsEnding) node()->SetActive(false);
}

void TrapTheft::Next() {
    if (index >= static_cast<int>(lisPos.size())) return;
    eng::Vec2 to = lisPos[static_cast<size_t>(index++)];
    eng::Vec3 at = node()->Position();
    // At speed 2, 3 units take 1.5 s. A speed near 0 gives 1 s per leg, and a repeated point gets
    // 1/60 s.
    float seconds = speed > 1e-4f ? eng::Vec2::Distance(at.xy(), to) / speed : 1.0f;
    if (seconds < 1.0f / 60) seconds = 1.0f / 60;
    eng::Ref<TrapTheft> self(this);
    eng::Tweens::Move(node(), {to.x, to.y, at.z}, seconds).SetEase(eng::Ease::Flash).OnComplete([self] {
        if (TrapTheft* t = self.Get()) t->Next();
    });
}
