// A UI skeleton draws with its canvas: at its rect, one art unit to one canvas unit,
// posed by its animation, faded by canvas groups, and only once.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/SkeletonGraphicDrawer.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/unit/anim/AnimFixture.h"

namespace {

// A red square 20 canvas units wide on a bone 50 units right of the root; "slide"
// carries the bone 30 units further.
const char* kBadge = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 0.5}],
  "slots": [{"name": "square", "bone": "arm", "attachment": "square"}],
  "skins": [{"name": "default", "attachments": {"square": {"square": {"sprite": "red", "scaleX": 0.2, "scaleY": 0.2}}}}],
  "animations": {"slide": {"duration": 1, "bones": {"arm": {"translate": [{"time": 0, "x": 0}, {"time": 1, "x": 0.3}]}}}}
})";

// The picture is 100 units square, and the badge's scale of 0.2 brings it to the 20 canvas units
// that the pixel checks rely on.
const char* kRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
                   R"(<rect width="100" height="100" fill="#ff0000"/></svg>)";

// Draws a canvas into an offscreen target and checks single pixels. Screen and target are both 200
// by 200 and the canvas scale is 1, so one canvas unit is one pixel and the points in the tests
// can be read straight off the layout.
class SkeletonGraphicDrawTest : public ::testing::Test {
protected:
    static constexpr int kSize = 200;

    void SetUp() override {
        assets.Write("Skeletons/badge.skel.json", kBadge);
        assets.Write("red.svg", kRed);
        // The screen size is global, so it is kept here for TearDown to put back for later tests.
        savedW_ = eng::Screen::width();
        savedH_ = eng::Screen::height();
        eng::Screen::Set(kSize, kSize);
        scene.MakeCurrent();
        target = eng::RenderTarget::CreateOffscreen(kSize, kSize);
        ASSERT_TRUE(target);
        eng::Node* cam = scene.CreateNode("Camera");
        cam->tag = "MainCamera";
        cam->SetPosition({0, 0, -10});
        // White makes empty places easy to tell from the red square, and the fade test's expected
        // value counts on it.
        cam->AddComponent<eng::Camera>()->backgroundColor = eng::Color::White();

        canvas = eng::Canvas::Create(scene, "Canvas");
        auto* scaler = canvas->node()->GetComponent<eng::CanvasScaler>();
        scaler->uiScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
        scaler->scaleFactor = 1;
        eng::Node* n = scene.CreateNode("Badge", canvas->node());
        auto* rt = n->AddComponent<eng::RectTransform>();
        // Both anchors sit at the canvas's bottom left corner, so the anchored position is itself
        // the canvas point, (60, 100).
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = {60, 100};
        rt->sizeDelta = {40, 40};
        badge = n->AddComponent<eng::SkeletonGraphic>();
        badge->skeletonData = "Skeletons/badge";
    }
    void TearDown() override {
        scene.Clear();
        target.reset();
        eng::Screen::Set(savedW_, savedH_);
    }
    // The pixel at canvas point (x, y), counted from the bottom left.
    eng::Rgba8 At(int x, int y) {
        // Renders anew on each call, so a change made since the last check shows without running a
        // frame. Pixel rows count from the top, hence the flip: canvas y 100 is row 99.
        eng::SceneRenderer::Render(scene, *target);
        return target->ReadPixels().At(x, kSize - 1 - y);
    }
    // The limits allow for small rounding errors, yet a half-faded red of about 255, 128, 128
    // passes neither this test nor the one for white.
    static bool Red(eng::Rgba8 c) { return c.r > 240 && c.g < 20 && c.b < 20; }
    static bool White(eng::Rgba8 c) { return c.r > 240 && c.g > 240 && c.b > 240; }

    animtest::ScratchAssets assets;
    eng::Scene scene;
    std::unique_ptr<eng::RenderTarget> target;
    eng::Canvas* canvas = nullptr;
    eng::SkeletonGraphic* badge = nullptr;

private:
    int savedW_ = 540, savedH_ = 960;
};

TEST_F(SkeletonGraphicDrawTest, DrawsAtItsRectInCanvasUnitsPosedByItsAnimation) {
    // Square centred at 60 + 50 = 110, from 100 to 120.
    EXPECT_TRUE(Red(At(110, 100)));
    // Near the lower left corner of the square, which spans 90 to 110 in height. At 100 units wide
    // it would reach from 60 to 160 and cover the white point checked next.
    EXPECT_TRUE(Red(At(102, 92)));
    EXPECT_TRUE(White(At(97, 100))) << "20 units wide, not a world unit's 100";
    EXPECT_TRUE(White(At(60, 100))) << "the root shows nothing";

    badge->SetAnimation(0, "slide", false);
    // At the end of the slide the arm is at 0.5 + 0.3 = 0.8, or 80 units, so the square is centred
    // on 60 + 80 = 140 and has left 110.
    badge->SetTrackTime(0, 1.0f);
    EXPECT_TRUE(Red(At(140, 100))) << "the slide carried the square 30 units right";
    EXPECT_TRUE(White(At(110, 100)));
}

TEST_F(SkeletonGraphicDrawTest, FadesWithItsAlphaAndCanvasGroupsAndDrawsOnce) {
    badge->SetAlpha(0.5f);
    eng::Rgba8 half = At(110, 100);
    // Once over white: about 255, 128, 128. A second pass (two drawers on a clone)
    // would darken it towards 64.
    EXPECT_NEAR(half.g, 128, 12);
    eng::Node* copy = scene.Instantiate(*badge->node(), canvas->node());
    // Moves the clone down so that its square spans 30 to 50 in height, clear of the original's 90
    // to 110; the pixel at y 40 then shows the clone alone.
    copy->GetComponent<eng::RectTransform>()->anchoredPosition = {60, 40};
    std::vector<eng::SkeletonGraphicDrawer*> drawers;
    copy->GetComponents<eng::SkeletonGraphicDrawer>(drawers);
    EXPECT_EQ(drawers.size(), 1u);
    EXPECT_NEAR(At(110, 40).g, 128, 12) << "the clone draws once as well";

    // Back to opaque, so that a white pixel can only come from the group. The group sits on the
    // canvas node, above the badge, and so reaches it from a parent.
    badge->SetAlpha(1);
    canvas->node()->AddComponent<eng::CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(White(At(110, 100))) << "a hidden screen hides its skeletons";
}

}  // namespace
