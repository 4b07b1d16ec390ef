#pragma once
// Small helpers the trap classes share: the level and character they act on, showing
// and hiding parts of their look, playing a skeleton animation that may be absent,
// and a flip of the character's whole-body catch animation. Every one takes absent
// references quietly: level data may leave optional parts out.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

class Level;
class PlayerController;

class TrapLook {
public:
    static Level* CurrentLevel();
    static PlayerController* Player();
    static void Show(eng::Node* node, bool on) {
        if (node) node->SetActive(on);
    }
    static void Play(eng::SkeletonAnimation* skeleton, const std::string& name, bool loop = true) {
        if (skeleton && !name.empty()) skeleton->SetAnimation(0, name, loop);
    }
    static void Freeze(eng::SkeletonAnimation* skeleton, bool frozen) {
        if (skeleton) skeleton->timeScale = frozen ? 0.0f : 1.0f;
    }
    // The character's whole-body catch animation at a world point (arms hidden).
    static void LoseAt(eng::Vec2 position, const std::string& animation);
    static eng::Vec2 PointOf(const eng::Node* node, eng::Vec2 fallback) {
        return node ? node->Position().xy() : fallback;
    }
    // The level is live: playing and not ending.
    static bool Live();
};
