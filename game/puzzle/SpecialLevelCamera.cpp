#include "game/puzzle/SpecialLevelCamera.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "game/puzzle/LevelFrame.h"

bool SpecialLevelCamera::Range(const eng::Camera& cam, float& lowest, float& highest) {
    auto* frame = cam.node()->GetComponent<LevelFrame>();
    return frame && frame->FollowRange(cam, lowest, highest);
}

float SpecialLevelCamera::Target(const eng::Camera& cam, float bodyY) {
    float lowest = 0, highest = 0;
    if (!Range(cam, lowest, highest)) return bodyY;
    return std::clamp(bodyY, lowest, highest);
}

void SpecialLevelCamera::Follow(eng::Camera& cam, float bodyY, eng::Vec3& velocity, float dt) {
    eng::Node* cn = cam.node();
    const eng::Vec3 c = cn->Position();
    const float x = eng::Mathf::SmoothDamp(c.x, 0, velocity.x, kSmoothTime, 1e30f, dt);
    // The target is kept within the range, so the follow eases into a range that moved
    // (the band measured late, a banner) instead of jumping to it.
    const float y = eng::Mathf::SmoothDamp(c.y, Target(cam, bodyY), velocity.y, kSmoothTime, 1e30f, dt);
    cn->SetPosition({x, y, c.z});
}

void SpecialLevelCamera::Place(eng::Camera& cam, float bodyY, eng::Vec3& velocity) {
    eng::Node* cn = cam.node();
    cn->SetPosition({0, Target(cam, bodyY), cn->Position().z});
    velocity = {};
}
