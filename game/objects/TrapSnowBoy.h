#pragma once
// A snow boy throwing snowballs across the level every few seconds.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Reflect.h"

class TrapSnowBoy : public eng::Component {
    GLOAM_COMPONENT(TrapSnowBoy)
public:
    eng::Ref<eng::SkeletonAnimation> skeleton;
    eng::Ref<eng::Node> snowBall;  // the ball template (carries a TrapSnowBall)
    eng::Ref<eng::Node> sartPos;
    std::string anim_be, anim_action;
    float time = 3;

    static void Reflect(eng::TypeBuilder<TrapSnowBoy>& t);
    void Start() override;
    void OnDestroy() override;
    void Throw();

    static constexpr float kThrowDistance = 15;
    static constexpr float kFlight = 2;
    static constexpr float kBallLife = 10;

private:
    // Game-time delays owned by the thrower: they stop with it.
    void After(float seconds, void (TrapSnowBoy::*step)());
    void Release();
    int listener_ = -1;
};
