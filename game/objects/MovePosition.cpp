/*
 * Reuses MoveObject's route but reads the position from the rigidbody and steps through it; only
 * outright placement writes to the node.
 */
#include "game/objects/MovePosition.h"

#include "engine/core/TypeBuilder.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

GLOAM_DEFINE_COMPONENT(MovePosition)

void MovePosition::Awake() {
    // Looked up before InIt runs. Without a body InIt is skipped, so there is no path and the
    // inherited Update does nothing.
    rigidbody = GetComponent<eng::Rigidbody2D>();
    if (!rigidbody) {
        eng::Log::Warn("objects") << "MovePosition on '" << node()->name << "': no Rigidbody2D; it stays put";
        return;
    }
    MoveObject::InIt();
}

eng::Vec2 MovePosition::Current() const {
    if (auto* rb = rigidbody.Get()) return rb->position();
    return node()->Position().xy();
}

void MovePosition::Face(eng::Vec2 target) {
    eng::Vec2 d = target - Current();
    // On the target there is no direction, so the old rotation stays. The factor turns radians
    // into degrees: heading (-1, 0) gives 180, and the y scale of -1 below rights the picture.
    if (d.SqrLength() > 0) node()->SetRotation(std::atan2(d.y, d.x) * 57.29578f);
    node()->SetLocalScale({1, d.x > 0 ? 1.0f : -1.0f, 1});
}

void MovePosition::Place(eng::Vec2 p) {
    // The body follows its node when it is placed outright.
    node()->SetPosition2D(p);
}

void MovePosition::Step(eng::Vec2 p) {
    if (auto* rb = rigidbody.Get()) rb->MovePosition(p);
}
