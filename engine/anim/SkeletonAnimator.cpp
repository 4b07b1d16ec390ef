#include "engine/anim/SkeletonAnimator.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"

namespace eng {

void SkeletonAnimator::Add(SkeletonAnimation* skeleton) {
    if (std::find(skeletons_.begin(), skeletons_.end(), skeleton) == skeletons_.end()) skeletons_.push_back(skeleton);
}

void SkeletonAnimator::Remove(SkeletonAnimation* skeleton) {
    skeletons_.erase(std::remove(skeletons_.begin(), skeletons_.end(), skeleton), skeletons_.end());
}

void SkeletonAnimator::Animate(Scene&, float dt, float unscaledDt) {
    walk_.assign(skeletons_.begin(), skeletons_.end());
    for (auto& ref : walk_) {
        SkeletonAnimation* s = ref.Get();
        // A callback earlier in this walk may have switched it off or destroyed it.
        if (!s || !s->IsActiveAndEnabled()) continue;
        s->Advance(s->unscaledTime ? unscaledDt : dt);
    }
    walk_.clear();
}

}  // namespace eng
