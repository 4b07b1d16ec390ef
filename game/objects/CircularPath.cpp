#include "game/objects/CircularPath.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

GLOAM_REGISTER_COMPONENT(CircularPath)

void CircularPath::Start() {
    if (!target)
        eng::Log::Warn("objects") << "CircularPath on '" << node()->name << "': no target to circle; it stays put";
}

void CircularPath::Update() {
    eng::Node* t = target.Get();
    if (!t) return;
    eng::Vec3 c = t->Position();
    node()->SetPosition({c.x + std::cos(angle) * radius, c.y, c.z + std::sin(angle) * radius});
    angle += speed * eng::Time::deltaTime();
}
