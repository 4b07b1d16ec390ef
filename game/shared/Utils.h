#pragma once
// Alpha fades for sprites and skeletons, used by the character, traps, level objects
// and the lucky spin. They run on game time with the tween library's default ease.
#include <functional>

namespace eng {
class Node;
class SpriteRenderer;
class SkeletonAnimation;
}  // namespace eng

class Utils {
public:
    // In: alpha to 0 (colour kept), the renderer's node shown, then 0 -> 1. Out: the
    // current alpha -> 0. `onDone` runs at the end, or at once without a renderer.
    static void FadeSpriteRenderer(eng::SpriteRenderer* renderer, float duration, bool fadeIn,
                                   std::function<void()> onDone = {});
    // 0 -> 1 or 1 -> 0 on the skeleton's overall alpha; leaves activation alone. The
    // skeleton may go away meanwhile: the fade then just runs out and `onDone` still runs.
    static void FadeSkeletonAnimation(eng::SkeletonAnimation* skeleton, float duration, bool fadeIn,
                                      std::function<void()> onDone = {});
    // Fades out every active sprite and skeleton of the node and its descendants, then
    // deactivates the node (after `duration` even when there is nothing to fade).
    static void FadeHide(eng::Node* object, float duration);
    // Shows the node and fades every active sprite and skeleton under it in from 0.
    static void FadeShow(eng::Node* object, float duration);
};
