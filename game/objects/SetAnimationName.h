#pragma once
// Picks the animation a placed skeleton plays, so one skeleton file serves many props.
// Runs once when the object starts and again whenever SetAnimationname is called.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Reflect.h"

class SetAnimationName : public eng::Component {
    GLOAM_COMPONENT(SetAnimationName)
public:
    eng::Ref<eng::SkeletonAnimation> skeleton;
    std::string animationName;

    static void Reflect(eng::TypeBuilder<SetAnimationName>& t);

    void Start() override { SetAnimationname(); }
    void SetAnimationname();
};
