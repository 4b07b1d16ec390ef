#include "game/puzzle/BackgroundFollow.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"

GLOAM_DEFINE_COMPONENT(BackgroundFollow)

void BackgroundFollow::Update() {
    auto* cam = eng::Camera::main();
    if (!cam) return;
    // The view's centre, not the camera's node: a framed view sits off its node.
    const eng::Vec2 v = cam->ViewCenter();
    const eng::Vec3 c{v.x, v.y, cam->node()->Position().z};
    eng::Vec3 me = node()->Position();
    if ((c - me).SqrLength() < 1e-10f) return;
    float dt = eng::Time::deltaTime();
    eng::Vec2 p = eng::Mathf::SmoothDamp(me.xy(), c.xy(), velocity, dt, 1e30f, dt);
    node()->SetPosition({p.x, p.y, 0});
}
