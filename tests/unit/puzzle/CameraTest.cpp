// The cameras' screen fit, the punch of the main camera and the background that
// stays under the camera.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/BackgroundCover.h"
#include "game/puzzle/BackgroundFollow.h"
#include "game/puzzle/CameraUI.h"
#include "game/puzzle/CameraViewportHandle.h"
#include "tests/unit/support/SceneFrameTest.h"

namespace {

// Checks how the cameras are fitted to the screen, how a punch replays its tweens, and how a
// background follows and covers the view. The tests build small scenes by hand, run them with
// Frame and read back camera sizes, positions and scales. Screen size, clock, tweens and the
// current scene are global state, so SetUp and TearDown reset what a test may have changed. A
// component added to an active node takes effect at once, so tags, sizes and the screen are set
// before it is added.
class CameraFit : public SceneFrameTest {
protected:
    void SetUp() override {
        eng::Time::Reset();
        eng::TweenManager::Clear();
        scene.MakeCurrent();
    }
    void TearDown() override {
        scene.Clear();
        eng::TweenManager::Clear();
        eng::Screen::Set(540, 960);
    }
    eng::Camera* NewCamera(const std::string& name, float size) {
        auto* cam = scene.CreateNode(name)->AddComponent<eng::Camera>();
        cam->orthographicSize = size;
        return cam;
    }
};

// The expected scaleheight is the screen's width over height, divided by one half: 1080x2400 gives
// 0.45 / 0.5 = 0.9. Below 1 the size is divided by it, so 10 becomes 11.11; from 1 upwards the
// size stays 10.
TEST_F(CameraFit, OnlyScreensNarrowerThanOneToTwoWidenTheView) {
    struct Case {
        int w, h;
        float scaleheight, size;  // the authored size is 10
    };
    const std::vector<Case> cases = {
        {1080, 2400, 0.9f, 10 / 0.9f},  // narrow: the authored width stays visible
        {1080, 1920, 1.125f, 10},
        {1080, 2160, 1.0f, 10},          // exactly 1:2
        {1440, 1080, 2.6667f, 10},       // landscape
        {540, 2000, 0.54f, 10 / 0.54f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        eng::Screen::Set(c.w, c.h);
        // The main camera's handle finds the camera on its own node; the UI fit is
        // given its camera before it wakes, as a scene file sets the field.
        eng::Camera* main = NewCamera("Main Camera", 10);
        auto* handle = main->node()->AddComponent<CameraViewportHandle>();
        eng::Camera* ui = NewCamera("UI Camera", 10);
        eng::Node* holder = scene.CreateNode("UI Fit");
        holder->SetActive(false);
        auto* cameraUi = holder->AddComponent<CameraUI>();
        cameraUi->_camera = ui;
        holder->SetActive(true);
        EXPECT_EQ(CameraViewportHandle::instance, handle);
        EXPECT_NEAR(handle->scaleheight, c.scaleheight, 1e-3f);
        EXPECT_NEAR(cameraUi->scaleheight, c.scaleheight, 1e-3f);
        // No frame has run yet, so these sizes show that the fit happens as the components wake.
        EXPECT_NEAR(main->orthographicSize, c.size, 1e-3f);
        EXPECT_NEAR(ui->orthographicSize, c.size, 1e-3f);
        Frame(3);
        EXPECT_NEAR(main->orthographicSize, c.size, 1e-3f) << "the fit runs once, not every frame";
        // Each case needs an empty scene. The handle is reached through a static pointer, which
        // must be null again before the next case adds its own.
        scene.Clear();
        EXPECT_EQ(CameraViewportHandle::instance, nullptr);
    }
}

TEST_F(CameraFit, PunchReplaysEveryPunchAnimationFromItsStart) {
    eng::Camera* cam = NewCamera("Main Camera", 10);
    auto* handle = cam->node()->AddComponent<CameraViewportHandle>();
    eng::Node* target = scene.CreateNode("Shaken");
    // The start value -1 lies outside the tweens' 0 to 1 range, so a tween that never ran would
    // show.
    std::vector<float> values(2, -1);
    for (int i = 0; i < 2; ++i) {
        eng::Tween& t = eng::Tweens::Value(0, 1, 0.25f, [&values, i](float v) { values[i] = v; });
        // Without SetAutoKill(false) a finished tween would be removed and Punch would have
        // nothing to restart.
        t.SetAutoKill(false).SetEase(eng::Ease::Linear).SetTarget(target);
        handle->_punchTween.push_back(&t);
    }
    // At 60 frames a second this is 0.5 s, twice the tweens' 0.25 s.
    Frame(30);
    EXPECT_FLOAT_EQ(values[0], 1);
    EXPECT_FLOAT_EQ(values[1], 1);
    handle->Punch();
    // Read before any frame runs, so Punch itself must write the start value.
    EXPECT_FLOAT_EQ(values[0], 0) << "restarted from the beginning";
    Frame(3);
    EXPECT_GT(values[1], 0);
    EXPECT_LT(values[1], 1) << "and playing again";
    Frame(30);
    EXPECT_FLOAT_EQ(values[1], 1);
    scene.Destroy(target);  // the tweens die with their node
    Frame();
    handle->Punch();  // gone tweens are skipped
}

TEST_F(CameraFit, TheBackgroundSettlesUnderTheCameraAtDepthZero) {
    eng::Camera* cam = NewCamera("Main Camera", 10);
    cam->node()->tag = "MainCamera";
    cam->node()->SetPosition({0, 0, -10});
    eng::Node* bg = scene.CreateNode("Background");
    // The start is 5 units from the camera in the plane (3-4-5), which is the bound checked after
    // one frame. Depth is not eased: it is 0 from the first frame on.
    bg->SetPosition({3, -4, 2});
    bg->AddComponent<BackgroundFollow>();
    Frame();
    EXPECT_EQ(bg->Position().z, 0);
    EXPECT_LT(bg->Position().xy().Length(), 5.0f) << "on its way";
    Frame(30);
    EXPECT_NEAR(bg->Position().x, 0, 1e-3f);
    EXPECT_NEAR(bg->Position().y, 0, 1e-3f);
    EXPECT_EQ(bg->Position().z, 0);
    cam->node()->SetPosition({1.5f, 7, -10});
    Frame(30);  // the damping's velocity carries over, so it settles over a few frames
    EXPECT_NEAR(bg->Position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(bg->Position().y, 7, 1e-3f);
    EXPECT_EQ(bg->Position().z, 0);
}

}  // namespace

namespace {

// A desktop window can be resized: the main camera is fitted again from its authored
// size (never compounding), and the background keeps covering the whole view.
TEST_F(CameraFit, AResizedWindowRefitsTheViewAndTheBackgroundCoversIt) {
    eng::Screen::Set(540, 960);
    eng::Camera* main = NewCamera("Main Camera", 10);
    main->node()->tag = "MainCamera";
    main->node()->AddComponent<CameraViewportHandle>();
    eng::Node* bg = scene.CreateNode("Background");
    bg->AddComponent<BackgroundCover>();
    Frame();
    const float portrait = bg->LocalScale().x;
    EXPECT_NEAR(portrait, BackgroundCover::CoverScale({12, 21}, 10, 540, 960), 1e-5f);

    struct Step {
        int w, h;
        float size;
    };
    // The sizes are 11.25, 15, 10 and 10. If the second step started from the fitted 11.25 instead
    // of the authored 10, it would give 16.875.
    for (const Step& s : std::vector<Step>{{400, 900, 10 / (800.0f / 900)}, {300, 900, 10 / (600.0f / 900)},
                                          {800, 900, 10}, {540, 960, 10}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        eng::Screen::Set(s.w, s.h);
        Frame();
        EXPECT_NEAR(main->orthographicSize, s.size, 1e-3f);
        // The orthographic size is half the view's height. At 300x900 the view is 10 wide and 30
        // high, so height decides the scale; at 800x900 it is 17.8 by 20 and width decides.
        float viewH = 2 * main->orthographicSize, viewW = viewH * static_cast<float>(s.w) / static_cast<float>(s.h);
        float scale = bg->LocalScale().x;
        EXPECT_GE(12 * scale, viewW) << "the picture is as wide as the view";
        EXPECT_GE(21 * scale, viewH) << "and as high";
    }
    EXPECT_NEAR(bg->LocalScale().x, portrait, 1e-5f) << "back on the first screen, back to the first fit";
}

}  // namespace

TEST_F(CameraFit, TheBackgroundFollowsAFramedViewsCentreNotItsNode) {
    eng::Camera* cam = NewCamera("Main Camera", 10);
    cam->node()->tag = "MainCamera";
    cam->node()->SetPosition({0, 2, -10});
    // The view's centre is at y 2 - 1.5 = 0.5, while the camera's node stays at 2, so following
    // the node would miss the expected position by 1.5.
    cam->viewOffset = {0, -1.5f};
    eng::Node* bg = scene.CreateNode("Background");
    bg->AddComponent<BackgroundFollow>();
    Frame(40);
    EXPECT_NEAR(bg->Position().x, 0, 1e-3f);
    EXPECT_NEAR(bg->Position().y, 0.5f, 1e-3f);
    EXPECT_EQ(bg->Position().z, 0);
}
