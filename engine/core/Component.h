#pragma once
// A behaviour attached to a node. The scene calls the lifecycle in this order:
// Awake (once, when the node is first active), OnEnable, Start (before the first
// frame it takes part in), then FixedUpdate / Update / LateUpdate each frame,
// OnDisable when it or its node stops being active, OnDestroy once at the end.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {

class Node;
class Scene;
class TypeInfo;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    // Copies carry the fields, never the owner or the lifecycle state.
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Node* node() const { return node_; }
    Scene* scene() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return started_; }
    bool HasAwoken() const { return awoken_; }

    // Convenience passthroughs to the node, as behaviours use them constantly.
    template <class T> T* GetComponent() const;
    const std::string& name() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contact callbacks, dispatched after the physics step.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    virtual const TypeInfo& Type() const = 0;
    virtual std::unique_ptr<Component> CloneComponent() const = 0;

    // Which of FixedUpdate, Update and LateUpdate the class overrides; the scene calls
    // only those each frame. A class the reflection does not know is called for all.
    enum FrameCallback : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllFrameCallbacks = 7 };
    virtual unsigned FrameCallbacks() const { return kAllFrameCallbacks; }

    // Routines run after Update each frame until they finish, or until this
    // component is destroyed or disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;      // OnDestroy ran
    int updateSlot_ = -1;         // index in the scene's update list while enabled
    unsigned frameCallbacks_ = kAllFrameCallbacks;  // FrameCallbacks(), kept while enabled
    int startSlot_ = -1;
};

// The frame callbacks class T declares or inherits from a class between it and
// Component: `&T::Update` names the class that last declared it.
template <class T> constexpr unsigned FrameCallbacksOf() {
    unsigned m = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= Component::kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= Component::kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= Component::kLateUpdate;
    return m;
}

}  // namespace eng

#include "engine/core/Node.h"

namespace eng {
template <class T> T* Component::GetComponent() const { return node_ ? node_->GetComponent<T>() : nullptr; }
}  // namespace eng
