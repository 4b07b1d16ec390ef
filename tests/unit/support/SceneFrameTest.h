#pragma once
// The frame stepper the scene tests share. Each frame advances the clocks by `dt`,
// applies the pointer input queued for it (as the application does), then runs the
// scene's frame: lifecycle, physics steps, tweens, routines.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

class SceneFrameTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // `count` frames of `dt` seconds each.
    void Frame(int count = 1, double dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            now += dt;
            eng::Time::BeginFrame(dt, now);
            eng::Input::BeginFrame();
            scene.Frame();
        }
    }
    // `seconds` of whole frames (rounded to the nearest frame).
    void Seconds(double seconds, double dt = kFrame) { Frame(static_cast<int>(std::lround(seconds / dt)), dt); }

    double now = 0;  // the unscaled clock the frames advance
    eng::Scene scene;
};
