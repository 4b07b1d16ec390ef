#pragma once
// A figure who must not be disturbed (the teacher, the father at the door, the girl):
// at rest it plays its idle animation; when the character disturbs it, it plays its
// catch animation a moment later over the character's loss; when the level is won it
// turns to its beaten animation after `delayTime`. The kinds add what is theirs.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/objects/Trap.h"

class TrapFigure : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapFigure, Trap)
public:
    eng::Ref<eng::SkeletonAnimation> skeleton;
    std::string animBe, animLose, animWin;
    float delayTime = 0.5f;

    static void Reflect(eng::TypeBuilder<TrapFigure>& t);
    void Start() override;
    void ActiveTrap() override;
    void Deactivate() override;
    void Pause(bool enable) override;

protected:
    // The character's loss, where and how this kind shows it (0.1 s after the catch).
    virtual void ShowCatch() = 0;
    // At the catch itself and when beaten: what else of the figure's look changes.
    virtual void OnDisturbed() {}
    bool freezesOnCatch_ = false;  // stops mid-move at the catch instead of going on
    bool turnsWhenBeaten_ = true;  // faces the other way for its beaten animation
};
