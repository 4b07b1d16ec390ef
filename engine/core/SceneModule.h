#pragma once
// A per-scene system that takes part in the frame (the physics world, animation,
// particles, rendering, tweens). Created on demand by the components that need it:
//     scene->Module<PhysicsWorld>()
// or, for one every scene has, listed once: Scene::AddStandardModule<TweenModule>().
namespace eng {

class Scene;
class Node;

class SceneModule {
public:
    virtual ~SceneModule() = default;
    // After every FixedUpdate of a fixed step (physics steps and dispatches contacts here).
    virtual void FixedStep(Scene& /*scene*/, float /*dt*/) {}
    // After Update and the routines, before LateUpdate (tweens advance here).
    virtual void AfterUpdate(Scene& /*scene*/, float /*dt*/, float /*unscaledDt*/) {}
    // After LateUpdate: animation and particles advance here.
    virtual void Animate(Scene& /*scene*/, float /*dt*/, float /*unscaledDt*/) {}
    // After deferred destroys, once per frame.
    virtual void EndFrame(Scene& /*scene*/) {}
};

}  // namespace eng
