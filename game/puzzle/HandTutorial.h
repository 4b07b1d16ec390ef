#pragma once
// The pointing hand of the hint: runs once along a path drawn in the level.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Sequence.h"

class HandTutorial : public eng::Component {
    GLOAM_COMPONENT(HandTutorial)
public:
    eng::Ref<eng::SkeletonAnimation> skeleton;
    bool IsMove = false;
    eng::Ref<eng::LineRenderer> line;
    eng::Ref<eng::Sequence> sequence;

    static void Reflect(eng::TypeBuilder<HandTutorial>& t);

    // Shows `path` and, 0.1 s later (real time), walks the hand along it. A path of
    // fewer than two points is no path and is ignored.
    void Hint(eng::LineRenderer* path);
    void OnDestroy() override { KillPendingStart(); KillSequence(); }
    void StopHint();
    static std::vector<eng::Vec3> GetLinePositons(const eng::LineRenderer* path);
    // The path shown now, or nullptr.
    eng::LineRenderer* ShownLine() const;

private:
    void KillSequence();
    void KillPendingStart();
    eng::RuntimeOnly<int> generation_;
    // The 0.1 s wait before the hand sets off; bound to this object, so it dies with it.
    eng::Ref<eng::Tween> pendingStart_;
};
