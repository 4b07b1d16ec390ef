/*
 * Answers pointer questions for the current scene and wraps a few skeleton and tween calls. Both
 * interface tests go through PointerPosition, so they agree on which pointer counts, and both
 * animation queries go through FindAnimation, so a missing skeleton and an unknown name end the
 * same way. Nothing is kept between calls.
 */
#include "game/shared/Utility.h"

#include <string>

#include "engine/anim/AnimationData.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

namespace {
// Returns null for a null component, for one that has no skeleton yet, and for an unknown name, so
// callers need a single check.
const eng::AnimationData* FindAnimation(eng::SkeletonAnimation* skeleton, std::string_view animation) {
    eng::Skeleton* sk = skeleton ? skeleton->GetSkeleton() : nullptr;
    return sk ? sk->Data().FindAnimation(animation) : nullptr;
}
}  // namespace

eng::Vec2 Utility::PointerPosition() {
    // Touch goes first: while a finger is down the mouse position is not consulted.
    if (eng::Input::touchCount() > 0) return eng::Input::GetTouch(0).position;
    return eng::Input::mousePosition();
}

bool Utility::CheckTouchUI() {
    const eng::Scene* scene = eng::Scene::Current();
    return scene && eng::EventSystem::IsPointerOverUI(*scene, PointerPosition());
}

bool Utility::IsPointerOverLayerElement(int layer) {
    const eng::Scene* scene = eng::Scene::Current();
    return scene && eng::EventSystem::IsPointerOverLayer(*scene, PointerPosition(), layer);
}

float Utility::GetAnimationDuration(eng::SkeletonAnimation* skeleton, std::string_view animation) {
    if (const eng::AnimationData* a = FindAnimation(skeleton, animation)) return a->duration;
    eng::Log::Once(eng::LogLevel::Warn, "utility",
                   "no animation \"" + std::string(animation) + "\" to measure; taking 0 seconds");
    return 0;
}

float Utility::GetAnimationEventTime(eng::SkeletonAnimation* skeleton, std::string_view animation,
                                     std::string_view eventName) {
    // The first match is the earliest one because the events are in time order. A result of 0 can
    // also mean an event right at the start, so callers can't tell that from a missing one.
    if (const eng::AnimationData* a = FindAnimation(skeleton, animation))
        for (const eng::AnimEvent& e : a->events)  // sorted by time
            if (e.name == eventName) return e.time;
    return 0;
}

eng::Tween& Utility::DOColor(eng::SkeletonAnimation* skeleton, eng::Color color, float duration) {
    // The tween may outlive the skeleton, so both callbacks hold a Ref and test it on each use.
    // Once the skeleton is gone, reading gives white and writing does nothing.
    eng::Ref<eng::SkeletonAnimation> ref(skeleton);
    return eng::Tweens::To<eng::Color>([ref] { return ref ? ref->color : eng::Color::White(); },
                                       [ref](eng::Color c) {
                                           if (ref) ref->SetColor(c);
                                       },
                                       color, duration);
}

eng::Tween& Utility::Delay(std::function<void()> action, float seconds) {
    // The action is moved into the closure, which keeps it alive until the call is due. No node is
    // tied to the tween here, so whatever the action captures must still be valid by then.
    return eng::Tweens::DelayedCall(seconds, [action = std::move(action)] {
        if (action) action();
    });
}
