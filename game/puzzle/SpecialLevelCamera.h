#pragma once
// The camera of a special level: it follows the body up and down the level, centred
// across, within what the level spans, so a climb or a descent taller than the screen
// stays in view and nothing of it sinks under the HUD's bars at either end.
//
// It moves once a drawn frame, after the physics: following the body from the physics
// step made it stand still on the frames that had no step (some in every six at 60 frames
// a second) and move twice as far on those with two, which a player sees as jerks.
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

class SpecialLevelCamera {
public:
    // How long the follow takes to catch up, in seconds (a smooth damp).
    static constexpr float kSmoothTime = 1.0f;

    // Where the camera's node may stand for a level: from `lowest` to `highest` (world y).
    // False while the HUD's band is unknown (the camera may then stand anywhere).
    static bool Range(const eng::Camera& cam, float& lowest, float& highest);
    // The y the camera makes for when the body is at `bodyY`.
    static float Target(const eng::Camera& cam, float bodyY);
    // One frame of the follow over `dt` seconds; `velocity` is its smoothing state.
    static void Follow(eng::Camera& cam, float bodyY, eng::Vec3& velocity, float dt);
    // Puts the camera straight where the follow would come to rest (a level's start, a
    // revive), and stops the follow's motion.
    static void Place(eng::Camera& cam, float bodyY, eng::Vec3& velocity);
};
