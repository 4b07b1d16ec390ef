#pragma once
// Starts a looping animation at a random point (0 to about 0.67 s in), so copies of
// one animated prop do not move in unison.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Reflect.h"

class DelayAnimation : public eng::Component {
    GLOAM_COMPONENT(DelayAnimation)
public:
    eng::Ref<eng::SkeletonAnimation> _animSkeleton;
    eng::Ref<eng::SkeletonGraphic> _animGraphic;
    float _delay = 0;

    void Start() override;
};
