/*
 * Connects a component to its node's scene. Each call copes with a component that has no node or
 * scene yet, and the scene owns the routines started here.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace eng {

Component::~Component() = default;

Scene* Component::scene() const { return node_ ? node_->GetScene() : nullptr; }

const std::string& Component::name() const {
    static const std::string empty;
    return node_ ? node_->name : empty;
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy() && !destroyed_;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    Scene* s = scene();
    // The flag is already stored, so a component not yet awake or on an inactive node changes
    // silently. A non-null scene also proves that node_ is set.
    if (!s || !node_->ActiveInHierarchy() || !awoken_ || destroyed_) return;
    if (on)
        s->OnComponentActivated(this);
    else
        s->OnComponentDeactivated(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Scene* s = scene();
    if (!s || !IsActiveAndEnabled()) return {};
    return s->Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Scene* s = scene()) s->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Scene* s = scene()) s->Routines().StopAll(this);
}

}  // namespace eng
