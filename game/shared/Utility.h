#pragma once
// Pointer tests against the interface, asked of the UI event system of the current
// scene, and a few small skeleton and timing helpers.
#include <functional>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class SkeletonAnimation;
class Tween;
}  // namespace eng

class Utility {
public:
    // True when the current pointer (the first touch, else the mouse) is over any UI
    // element that takes hits; the room scene uses it to ignore touches meant for
    // buttons. No current scene: false.
    static bool CheckTouchUI();
    // The same, limited to elements on `layer` (the DontDraw layer marks the parts of
    // the level list that count as "over the interface").
    static bool IsPointerOverLayerElement(int layer);

    // The pointer position CheckTouchUI tests, in screen pixels (origin bottom-left).
    static eng::Vec2 PointerPosition();
    static bool IsLayerInMask(int layer, int mask) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

    // Kept for effects to come; nothing calls the four below yet.
    // Seconds the named animation (or alias) lasts; 0, logged once, when the skeleton
    // is missing or has no such animation.
    static float GetAnimationDuration(eng::SkeletonAnimation* skeleton, std::string_view animation);
    // Seconds from the start of the named animation to its first event `eventName`;
    // 0 when the animation or the event is not there.
    static float GetAnimationEventTime(eng::SkeletonAnimation* skeleton, std::string_view animation,
                                       std::string_view eventName);
    // Tweens the skeleton's tint from where it is to `color` over `duration` (game time).
    static eng::Tween& DOColor(eng::SkeletonAnimation* skeleton, eng::Color color, float duration);
    // Calls `action` (when set) after `seconds` of game time, on the tween library's
    // delayed calls rather than on a component.
    static eng::Tween& Delay(std::function<void()> action, float seconds);
};
