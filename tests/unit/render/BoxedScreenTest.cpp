// A window whose shape is outside the allowed range keeps the picture's shape: the
// screen is the centred rectangle of the nearest allowed shape, drawing lands in it,
// and the margins show the main camera's background.
#include "tests/unit/render/RenderFixture.h"

namespace {

using rendertest::Near;

struct AspectRangeGuard {
    ~AspectRangeGuard() { eng::Screen::SetAspectRange(0, 0); }
};

TEST(BoxedScreenTest, WindowsOfEveryShapeGetAPhoneShapedScreen) {
    AspectRangeGuard guard;
    eng::Screen::SetAspectRange(9.0f / 21.0f, 3.0f / 4.0f);
    struct Case {
        int winW, winH, w, h, x, top;
    } cases[] = {
        {540, 960, 540, 960, 0, 0},      {1080, 2400, 1080, 2400, 0, 0}, {720, 960, 720, 960, 0, 0},
        {960, 540, 405, 540, 277, 0},    {800, 800, 600, 800, 100, 0},   {500, 1200, 500, 1167, 0, 16},
        {64, 4000, 64, 149, 0, 1925},
    };
    for (const Case& c : cases) {
        eng::Screen::Set(c.winW, c.winH);
        SCOPED_TRACE(std::to_string(c.winW) + "x" + std::to_string(c.winH));
        EXPECT_EQ(eng::Screen::width(), c.w);
        EXPECT_EQ(eng::Screen::height(), c.h);
        EXPECT_EQ(eng::Screen::offsetX(), c.x);
        EXPECT_EQ(eng::Screen::offsetTop(), c.top);
        EXPECT_EQ(eng::Screen::Boxed(), c.w != c.winW || c.h != c.winH);
    }
    // A range that makes no sense lifts the limit rather than squeezing the screen.
    eng::Screen::SetAspectRange(0.8f, 0.2f);
    eng::Screen::Set(960, 540);
    EXPECT_EQ(eng::Screen::width(), 960);
    EXPECT_FALSE(eng::Screen::Boxed());
    eng::Screen::Set(540, 960);
}

class BoxedRenderTest : public rendertest::RenderFixture {};

TEST_F(BoxedRenderTest, APillarboxedWindowDrawsTheSceneInTheMiddleAndTheBackgroundBeside) {
    AspectRangeGuard guard;
    eng::Screen::SetAspectRange(0.5f, 0.5f);
    eng::Screen::Set(kSize, kSize / 2);  // a 100-pixel-wide screen in the middle of the window
    target->Resize(kSize, kSize / 2);
    ASSERT_EQ(eng::Screen::width(), 50);
    AddCamera({}, 5, eng::Color::FromBytes(0, 0, 255));
    AddSprite("red", {0, 0});
    eng::RgbaImage img = Draw();
    EXPECT_TRUE(Near(img.At(100, 50), rendertest::kRed)) << rendertest::Describe(img.At(100, 50));
    EXPECT_TRUE(Near(img.At(5, 50), rendertest::kBlue)) << rendertest::Describe(img.At(5, 50));
    EXPECT_TRUE(Near(img.At(195, 50), rendertest::kBlue)) << rendertest::Describe(img.At(195, 50));
    // Nothing of the scene spills into the margins: the world point at the screen's
    // left edge sits at the window's x 75.
    eng::Vec3 edge = eng::Camera::main()->ScreenToWorldPoint({0, 50, 0});
    EXPECT_NEAR(edge.x, -2.5f, 1e-3);
}

}  // namespace
