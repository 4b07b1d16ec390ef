/*
 * Moves two bombs in a straight line towards an end point and keeps the pair supplied. Start finds
 * the bombs on their nodes; Update moves both, and when the front one arrives it lets it fall,
 * puts a copy of the template at the start and shifts the slots along.
 */
#include "game/objects/MoveBoom.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/objects/TrapBoom.h"
#include "game/objects/TrapLook.h"

GLOAM_DEFINE_COMPONENT(MoveBoom)

void MoveBoom::Reflect(eng::TypeBuilder<MoveBoom>& t) {
    t.Field("pos0", &MoveBoom::pos0).Field("pos2", &MoveBoom::pos2).Field("goTemp", &MoveBoom::goTemp)
        .Field("go1", &MoveBoom::go1).Field("go2", &MoveBoom::go2)
        .Field("speed", &MoveBoom::speed);
}

void MoveBoom::Start() {
    if (auto* n = go1.Get()) boom1 = eng::Ref<TrapBoom>(n->GetComponent<TrapBoom>());
    if (auto* n = go2.Get()) boom2 = eng::Ref<TrapBoom>(n->GetComponent<TrapBoom>());
    isMove = true;
}

void MoveBoom::Update() {
    eng::Node* end = pos2.Get();
    if (!isMove || !end || !TrapLook::Live()) return;
    eng::Vec2 target = end->Position().xy();
    // A pace of nothing (or less) would leave the bombs standing for good: the belt's own then.
    float step = (speed > 0 ? speed : kSpeed) * eng::Time::deltaTime();
    for (TrapBoom* b : {boom1.Get(), boom2.Get()}) {
        if (!b || !b->isActivated) continue;
        eng::Vec3 p = b->node()->Position();
        eng::Vec2 d = target - p.xy();
        float len = d.Length();
        // Landing on the target when it is within one step prevents overshoot and a division by a
        // zero length. At 0.3 units a second and a 0.02 s frame, step is 0.006.
        eng::Vec2 next = len <= step ? target : p.xy() + d * (step / len);
        b->node()->SetPosition({next.x, next.y, p.z});
    }
    TrapBoom* front = boom2.Get();
    if (!front || eng::Vec2::Distance(front->node()->Position().xy(), target) >= 0.1f) return;
    front->StartFall();
    eng::Node* temp = goTemp.Get();
    TrapBoom* fresh = nullptr;
    if (temp && node()->GetScene()) {
        eng::Node* n = node()->GetScene()->Instantiate(*temp, node());
        eng::Vec2 at = TrapLook::PointOf(pos0.Get(), node()->Position().xy());
        n->SetPosition({at.x, at.y, n->Position().z});
        n->SetActive(true);
        fresh = n->GetComponent<TrapBoom>();
    }
    // The falling bomb leaves its slot here, so the loop above no longer repositions it. Without a
    // template boom1 ends up empty.
    boom2 = boom1;
    boom1 = eng::Ref<TrapBoom>(fresh);
}
