#pragma once
// The scene's animation phase for skeletons: after LateUpdate, every active
// skeleton advances by the frame's game time (or real time, when it asks) and is
// posed, so what is drawn is always this frame's pose.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneModule.h"

namespace eng {

class Scene;
class SkeletonAnimation;

class SkeletonAnimator : public SceneModule {
public:
    explicit SkeletonAnimator(Scene&) {}
    void Add(SkeletonAnimation* skeleton);
    void Remove(SkeletonAnimation* skeleton);
    size_t Count() const { return skeletons_.size(); }

    void Animate(Scene& scene, float dt, float unscaledDt) override;

private:
    std::vector<SkeletonAnimation*> skeletons_;
    // Callbacks may enable or disable skeletons while we walk the list.
    std::vector<Ref<SkeletonAnimation>> walk_;
};

}  // namespace eng
