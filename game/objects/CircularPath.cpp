/*
 * Places its node on a horizontal circle around the target each frame, reading the target's
 * position anew so that the circle follows it.
 */
#include "game/objects/CircularPath.h"

#include "engine/core/TypeBuilder.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

GLOAM_DEFINE_COMPONENT(CircularPath)

void CircularPath::Reflect(eng::TypeBuilder<CircularPath>& t) {
    t.Field("target", &CircularPath::target).Field("speed", &CircularPath::speed).Field("radius", &CircularPath::radius);
}

void CircularPath::Start() {
    if (!target)
        eng::Log::Warn("objects") << "CircularPath on '" << node()->name << "': no target to circle; it stays put";
}

void CircularPath::Update() {
    eng::Node* t = target.Get();
    if (!t) return;
    eng::Vec3 c = t->Position();
    // Height comes from the target. At angle 0 the node sits at +x by the radius; a quarter turn
    // later it sits at +z.
    node()->SetPosition({c.x + std::cos(angle) * radius, c.y, c.z + std::sin(angle) * radius});
    angle += speed * eng::Time::deltaTime();
}
