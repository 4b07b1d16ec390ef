#pragma once
// A scale animation set on a node in the editor and started by name: after `delay`
// the node scales to `endScale` over `duration` (growing with a small overshoot,
// shrinking with a small wind-up). A node can carry several, each with its own id.
//
//   TweenAnimation::Restart(button->node(), "Out");
#include <string>

#include "engine/core/Reflect.h"

class TweenAnimation : public eng::Component {
    GLOAM_COMPONENT(TweenAnimation)
public:
    std::string id;
    float delay = 0;
    float duration = 0.25f;
    float endScale = 1;
    bool realTime = true;

    static void Reflect(eng::TypeBuilder<TweenAnimation>& t);

    // Starts this animation again from the node's current scale.
    void Restart();
    // Restarts the animation `id` of `node`; false when it has none of that name.
    static bool Restart(eng::Node* node, const std::string& id);
    bool IsPlaying() const;

private:
    eng::RuntimeOnly<int> serial_;
    eng::RuntimeOnly<bool> playing_;
};
