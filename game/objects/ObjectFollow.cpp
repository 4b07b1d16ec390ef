/*
 * Copies another node's depth, and optionally its place, with the gap measured once. Start stores
 * the differences and LateUpdate reapplies them to the target's current position.
 */
#include "game/objects/ObjectFollow.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

GLOAM_DEFINE_COMPONENT(ObjectFollow)

void ObjectFollow::Reflect(eng::TypeBuilder<ObjectFollow>& t) {
    t.Field("_target", &ObjectFollow::_target).Field("followPosition", &ObjectFollow::followPosition);
}

void ObjectFollow::Start() {
    eng::Node* t = _target.Get();
    if (!t) {
        eng::Log::Warn("objects") << "ObjectFollow on '" << node()->name << "': no target to follow";
        return;
    }
    distance = node()->Position().z - t->Position().z;
    offset = node()->Position().xy() - t->Position().xy();
}

void ObjectFollow::LateUpdate() {
    eng::Node* t = _target.Get();
    if (!t) return;
    eng::Vec3 target = t->Position();
    eng::Vec3 p = node()->Position();
    if (followPosition) {
        p.x = target.x + offset.x;
        p.y = target.y + offset.y;
    }
    // With a starting z of 5 against the target's 2, distance is 3, so a target at 4 gives 7.
    p.z = target.z + distance;
    node()->SetPosition(p);
}
