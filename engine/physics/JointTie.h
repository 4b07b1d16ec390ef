#pragma once
// Joint2D::Tie, for the joints' own files: the Box2D half of a joint definition that
// does not depend on the kind of joint.
#include <box2d/box2d.h>

#include "engine/physics/B2Convert.h"
#include "engine/physics/Joint2D.h"

namespace eng {

template <class Def> void Joint2D::Tie(Def& def, const Frame& frame) const {
    def.bodyA = frame.bodyA;
    def.bodyB = frame.bodyB;
    def.localAnchorA = frame.bodyA->GetLocalPoint(ToB2(frame.anchorA));
    def.localAnchorB = frame.bodyB->GetLocalPoint(ToB2(frame.anchorB));
    def.collideConnected = enableCollision;
}

}  // namespace eng
