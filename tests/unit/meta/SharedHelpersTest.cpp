/*
 * Checks the small helpers in TaskUtil and Utility: rounding, delayed calls, canvas coordinates,
 * touch tests, skeleton timings and colour tweens. Pure functions are checked with tables of
 * values, while the timed ones need a Scene stepped by hand. A step passes the frame length to
 * eng::Time first and then runs the scene, so delays and tweens see the new time. Time and
 * TweenManager hold global state, so the tests that use them reset it at both ends.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayers.h"
#include "game/shared/TaskUtil.h"
#include "game/shared/Utility.h"
#include "engine/tween/TweenManager.h"
#include "tests/unit/anim/AnimFixture.h"
#include "tests/unit/ui/UiTestScene.h"

namespace {

// A component without behaviour of its own, needed because TaskUtil::Delay ties its timer to a
// host component.
class Host : public eng::Component {
    GLOAM_COMPONENT(Host)
};
GLOAM_DEFINE_COMPONENT(Host)

TEST(TaskUtil, RoundsHalvesToTheEvenNeighbour) {
    struct Row {
        float value;
        int digits;
        float expected;
    };
    // Exact halves show the rule: 2.5 goes to 2 but 3.5 to 4. With two digits 0.125 is the half
    // 12.5, which goes to 12 and gives 0.12. Negative digits round left of the point, so -2 turns
    // 12345 into 12300.
    const Row rows[] = {
        {2.5f, 0, 2.0f}, {3.5f, 0, 4.0f}, {-2.5f, 0, -2.0f}, {1.26f, 1, 1.3f}, {0.125f, 2, 0.12f}, {12345.0f, -2, 12300.0f},
    };
    for (const Row& r : rows) EXPECT_FLOAT_EQ(TaskUtil::Round(r.value, r.digits), r.expected) << r.value;
}

TEST(TaskUtil, DelayRunsOnGameTimeAndDiesWithItsHost) {
    eng::Time::Reset();
    eng::Scene scene;
    auto* host = scene.CreateNode("host")->AddComponent<Host>();
    auto* doomed = scene.CreateNode("doomed")->AddComponent<Host>();
    int fired = 0, orphan = 0;
    double real = 0;
    auto frame = [&] {
        real += 1.0 / 60;
        eng::Time::BeginFrame(1.0 / 60, real);
        scene.Frame();
    };
    frame();
    EXPECT_TRUE(TaskUtil::Delay(host, [&] { ++fired; }, 0.5f));
    TaskUtil::Delay(host, nullptr, 0.1f);  // no action: nothing to call, no crash
    TaskUtil::Delay(doomed, [&] { ++orphan; }, 0.2f);
    EXPECT_FALSE(TaskUtil::Delay(nullptr, [&] { ++fired; }, 0.0f));
    // Destroyed while its 0.2 second delay is still pending, so the callback counting orphans must
    // not run later.
    scene.Destroy(doomed->node());

    eng::Time::SetTimeScale(0);  // a modal popup: game time stands still
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(fired, 0);
    eng::Time::SetTimeScale(1);
    // 29 frames make about 0.483 seconds, just short of the delay. Two more are run instead of
    // one, since thirty added frame lengths may land slightly below 0.5.
    for (int i = 0; i < 29; ++i) frame();
    EXPECT_EQ(fired, 0);
    for (int i = 0; i < 2; ++i) frame();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(orphan, 0);
    eng::Time::Reset();
}

TEST(TaskUtil, WorldToCanvasPositionIsViewportTimesSizeLessPivot) {
    EXPECT_EQ(TaskUtil::ViewportToCanvasPosition({0.5f, 0.5f, 0}, {1080, 1920}, {0.5f, 0.5f}), eng::Vec2(0, 0));
    // Worked through: x is 1 * 1080 - 0 * 1080 = 1080, and y is 0.25 * 1920 - 1 * 1920 = -1440.
    EXPECT_EQ(TaskUtil::ViewportToCanvasPosition({1, 0.25f, 0}, {1080, 1920}, {0, 1}), eng::Vec2(1080, -1440));

    eng::Scene scene;
    auto* cam = scene.CreateNode("cam")->AddComponent<eng::Camera>();
    auto* canvas = scene.CreateNode("canvas")->AddComponent<eng::RectTransform>();
    canvas->sizeDelta = {1080, 1920};
    eng::Vec3 vp = cam->WorldToViewportPoint({1, 2, 0});
    eng::Vec2 got = TaskUtil::WorldToCanvasPosition(*canvas, *cam, {1, 2, 0});
    // 540 and 960 are half the canvas size, because the pivot is left at its default, the centre.
    EXPECT_FLOAT_EQ(got.x, vp.x * 1080 - 540);
    EXPECT_FLOAT_EQ(got.y, vp.y * 1920 - 960);
}

class UtilityTouch : public uitest::UiScene {};

TEST_F(UtilityTouch, CheckTouchUIRayCastsTheCurrentPointerAgainstTheInterface) {
    eng::Canvas* canvas = PixelCanvas();
    Box(canvas->node(), "TopBar", {270, 900}, {540, 120});
    Box(canvas->node(), "LevelCell", {100, 300}, {100, 100})->node()->layer = eng::UiLayers::kDontDraw;
    Box(canvas->node(), "Glow", {400, 300}, {100, 100})->raycastTarget = false;
    Frame();

    struct Row {
        eng::Vec2 at;
        bool overUI, overDontDraw;
    };
    const Row rows[] = {
        {{270, 900}, true, false},   // a plain element
        {{100, 300}, true, true},    // on the DontDraw layer
        {{400, 300}, false, false},  // drawn, but takes no hits
        {{270, 600}, false, false},  // the scene behind
    };
    for (const Row& r : rows) {
        MoveTo(r.at);
        EXPECT_EQ(Utility::CheckTouchUI(), r.overUI) << r.at.x << "," << r.at.y;
        EXPECT_EQ(Utility::IsPointerOverLayerElement(eng::UiLayers::kDontDraw), r.overDontDraw) << r.at.x;
    }

    // A held finger is the pointer, wherever the mouse was last seen.
    Press({270, 900});
    EXPECT_TRUE(Utility::CheckTouchUI());

    EXPECT_TRUE(Utility::IsLayerInMask(8, 1 << 8));
    EXPECT_FALSE(Utility::IsLayerInMask(8, ~(1 << 8)));
    // Layer 40 lies outside a 32-bit mask, so the answer is false even though -1 has all bits set.
    EXPECT_FALSE(Utility::IsLayerInMask(40, -1));
}

TEST(Utility, SkeletonTimingsColourTweenAndDelay) {
    animtest::ScratchAssets assets;
    eng::Time::Reset();
    eng::TweenManager::Clear();
    eng::Scene scene;
    auto* rig = scene.CreateNode("rig")->AddComponent<eng::SkeletonAnimation>();
    rig->skeletonData = "Skeletons/rig";

    struct Row {
        const char* animation;
        const char* event;
        float duration, eventTime;
    };
    const Row rows[] = {
        {"once", "done", 0.5f, 0.5f},
        {"z-07-1-win", "step", 1.0f, 0.0f},  // an alias; the first of its two steps
        {"walk", "done", 1.0f, 0.0f},        // no such event in it
        {"nobody", "done", 0.0f, 0.0f},      // no such animation
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(Utility::GetAnimationDuration(rig, r.animation), r.duration) << r.animation;
        EXPECT_FLOAT_EQ(Utility::GetAnimationEventTime(rig, r.animation, r.event), r.eventTime) << r.animation;
    }
    EXPECT_EQ(Utility::GetAnimationDuration(nullptr, "once"), 0.0f);

    int fired = 0;
    Utility::DOColor(rig, eng::Color(1, 0, 0, 0.5f), 1.0f);
    Utility::Delay([&] { ++fired; }, 0.5f);
    Utility::Delay(nullptr, 0.1f);
    double real = 0;
    auto seconds = [&](double s) {
        // Adding 0.5 rounds to the nearest frame count, so 0.4 seconds gives 24 frames even if the
        // product comes out slightly low.
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) {
            real += 1.0 / 60;
            eng::Time::BeginFrame(1.0 / 60, real);
            scene.Frame();
        }
    };
    seconds(0.4);
    EXPECT_EQ(fired, 0);
    // Green falls from 1 to 0 during the tween, so a value strictly between them shows a gradual
    // change and not a jump.
    EXPECT_LT(rig->color.g, 1.0f);
    EXPECT_GT(rig->color.g, 0.0f);
    seconds(0.7);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(rig->color, eng::Color(1, 0, 0, 0.5f));
    eng::TweenManager::Clear();
    eng::Time::Reset();
}

// The inner scene goes out of scope while current, which must leave no current scene instead of a
// dangling pointer. The earlier one is put back for later tests.
TEST(Utility, NoSceneMeansNoInterface) {
    eng::Scene* before = eng::Scene::Current();
    {
        eng::Scene scene;
        scene.MakeCurrent();
    }
    EXPECT_EQ(eng::Scene::Current(), nullptr);
    EXPECT_FALSE(Utility::CheckTouchUI());
    if (before) before->MakeCurrent();
}

}  // namespace
