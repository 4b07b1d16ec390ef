#include <cmath>

#include "engine/tween/Tweens.h"
#include "tests/unit/ui/UiTestScene.h"

namespace {

using eng::Vec2;

// The size is added to the span between the anchors, so 0 means exactly that span. For "right
// half" at 540x960 the anchors span 270 pixels from x = 270. The pivot's reference point lies a
// quarter of the way in, at 337.5, and pos moves it to 342.5. A quarter of the width back from
// there gives x = 275. The height is 960 - 100 = 860.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, pos, size;
    eng::Rect at540x960, at1080x1920;  // screen pixels, origin bottom-left
};

// One canvas unit per pixel, so the expected boxes read straight off the anchors.
const LayoutCase kCases[] = {
    {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
     {220, 455, 100, 50}, {490, 935, 100, 50}},
    {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 960}, {0, 0, 1080, 1920}},
    {"stretch inset 20 each side", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40},
     {20, 20, 500, 920}, {20, 20, 1040, 1880}},
    {"bottom-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {10, 30}, {80, 40},
     {10, 30, 80, 40}, {10, 30, 80, 40}},
    {"top-right corner, moved in", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {60, 60},
     {470, 890, 60, 60}, {1010, 1850, 60, 60}},
    {"top bar stretched across, 120 tall", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120},
     {0, 840, 540, 120}, {0, 1800, 1080, 120}},
    {"right half, pivot off-centre", {0.5f, 0}, {1, 1}, {0.25f, 0.5f}, {5, 0}, {0, -100},
     {275, 50, 270, 860}, {545, 50, 540, 1820}},
};

class RectLayout : public uitest::UiScene {};

TEST_F(RectLayout, AnchorsPivotAndSizeGiveTheExpectedBoxAtTwoScreenSizes) {
    eng::Canvas* canvas = PixelCanvas();
    std::vector<eng::RectTransform*> rts;
    // The helper takes the pivot last, while the table lists it before pos. Pushing in table order
    // keeps rts[i] paired with kCases[i].
    for (const LayoutCase& c : kCases) rts.push_back(Rect(canvas->node(), c.what, c.anchorMin, c.anchorMax, c.pos, c.size, c.pivot));
    for (int pass = 0; pass < 2; ++pass) {
        // The same rects serve both passes, so the second one also proves that a resize moves
        // rects that were already laid out.
        eng::Screen::Set(pass == 0 ? 540 : 1080, pass == 0 ? 960 : 1920);
        Frame();  // the event system lays everything out at the start of its update
        for (size_t i = 0; i < rts.size(); ++i) {
            eng::Rect want = pass == 0 ? kCases[i].at540x960 : kCases[i].at1080x1920;
            eng::Rect got = rts[i]->ScreenBounds();
            SCOPED_TRACE(std::string(kCases[i].what) + (pass == 0 ? " at 540x960" : " at 1080x1920"));
            EXPECT_NEAR(got.x, want.x, 1e-3);
            EXPECT_NEAR(got.y, want.y, 1e-3);
            EXPECT_NEAR(got.width, want.width, 1e-3);
            EXPECT_NEAR(got.height, want.height, 1e-3);
        }
    }
}

TEST_F(RectLayout, ChildrenLayOutInsideTheirParentAndFollowItsScale) {
    eng::Canvas* canvas = PixelCanvas();
    auto* panel = Rect(canvas->node(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto* child = Rect(panel->node(), "Child", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    Frame();
    // The panel covers x 170 to 370 and y 430 to 530 around the centre (270, 480), and the child's
    // anchors take its left half.
    EXPECT_EQ(child->ScreenBounds(), (eng::Rect{170, 430, 100, 100}));
    // A popup scaled by a tween shrinks its content about its centre, in drawing and hits alike.
    panel->node()->SetLocalScale({0.5f, 0.5f, 1});
    Frame();
    // At half scale the panel is 100 x 50 from (220, 455), and its left half is 50 x 50.
    EXPECT_EQ(child->ScreenBounds(), (eng::Rect{220, 455, 50, 50}));
    EXPECT_TRUE(child->ContainsScreenPoint({230, 470}));
    // This point lies inside the old box, which began at (170, 430), but left of the new edge at x
    // = 220.
    EXPECT_FALSE(child->ContainsScreenPoint({180, 440})) << "the unscaled box no longer takes hits";
    panel->node()->SetLocalScale({0, 0, 1});
    Frame();
    // The point tested is the panel's centre, the spot on which a zero scale collapses everything.
    EXPECT_FALSE(child->ContainsScreenPoint({270, 480})) << "a popup at scale 0 takes no hits";
}

TEST_F(RectLayout, OffsetsAndOutsideMovesKeepTheLayoutConsistent) {
    eng::Canvas* canvas = PixelCanvas();
    auto* bar = Rect(canvas->node(), "Bar", {0, 0}, {1, 0}, {0, 0}, {0, 80}, {0.5f, 0});
    Frame();
    bar->SetOffsetMin({30, 10});
    bar->SetOffsetMax({-30, 90});
    Frame();
    // Offsets count from the anchored edges: left 0 + 30, right 540 - 30 = 510, so 480 wide. Both
    // y anchors are 0, so the bar runs from 10 to 90.
    EXPECT_EQ(bar->ScreenBounds(), (eng::Rect{30, 10, 480, 80}));
    EXPECT_EQ(bar->offsetMin(), (Vec2{30, 10}));
    EXPECT_EQ(bar->offsetMax(), (Vec2{-30, 90}));

    // A tween that moves the node is taken into the anchored position, and survives a
    // screen resize instead of being snapped back by the next layout.
    eng::Tweens::LocalMove(bar->node(), bar->node()->LocalPosition() + eng::Vec3{0, 100, 0}, 0.1f).SetEase(eng::Ease::Linear);
    Frame(10);
    // The pivot sits on the bottom edge, so the anchored y starts at the lower offset, 10, and the
    // move adds 100. The ten frames outlast the 0.1 s tween.
    EXPECT_NEAR(bar->anchoredPosition.y, 110, 1e-3);
    eng::Screen::Set(1080, 1920);
    Frame();
    // The side insets hold at the new width: 1080 - 60 = 1020.
    EXPECT_EQ(bar->ScreenBounds(), (eng::Rect{30, 110, 1020, 80}));
}

TEST_F(RectLayout, ScalerMatchesWidthHeightOrABlend) {
    eng::CanvasScaler s;
    s.referenceResolution = {1080, 1920};
    // The blend multiplies rather than averages. At 1080x2400 the width ratio is 1 and the height
    // ratio 1.25, so a match of 0.5 gives the square root of 1.25, about 1.118, and not 1.125. For
    // the landscape case the two ratios cancel out to 1.
    struct Case {
        int w, h;
        float match, want;
    } cases[] = {
        {1080, 2400, 0.0f, 1.0f},    // tall phone, width decides
        {1080, 2400, 1.0f, 1.25f},   // height decides
        {1080, 2400, 0.5f, std::sqrt(1.25f)},
        {540, 960, 0.0f, 0.5f},      // same aspect as the reference: every match agrees
        {540, 960, 0.5f, 0.5f},
        {540, 960, 1.0f, 0.5f},
        {1920, 1080, 0.5f, std::sqrt((1920.0f / 1080) * (1080.0f / 1920))},
    };
    for (const Case& c : cases) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFor(c.w, c.h), c.want, 1e-4) << c.w << "x" << c.h << " match " << c.match;
    }
    s.referenceResolution = {0, 1920};
    EXPECT_EQ(s.ScaleFor(1080, 1920), 1.0f) << "a broken reference resolution does not divide by zero";
}

TEST_F(RectLayout, ScaledCanvasKeepsTheReferenceLayoutOnScreen) {
    eng::Canvas* canvas = eng::Canvas::Create(scene, "Canvas");
    auto* s = canvas->node()->GetComponent<eng::CanvasScaler>();
    s->matchWidthOrHeight = 0;
    // A button 540 canvas units wide at the bottom centre is half of any screen's width.
    auto* b = Rect(canvas->node(), "Play", {0.5f, 0}, {0.5f, 0}, {0, 200}, {540, 200}, {0.5f, 0});
    for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 2400}}) {
        eng::Screen::Set(w, h);
        Frame();
        // With match 0 the scale is the screen width over the reference width of 1080. At 540x960
        // k is 0.5, so the button is 270 pixels wide at y = 100 and the canvas is 1920 units tall.
        // At 1080x2400 k is 1 and the extra height goes to the canvas.
        float k = w / 1080.0f;
        EXPECT_NEAR(b->ScreenBounds().width, w * 0.5f, 1e-3);
        EXPECT_NEAR(b->ScreenBounds().y, 200 * k, 1e-3);
        EXPECT_NEAR(canvas->Size().y, h / k, 1e-2);
    }
}

// A screen shown by code reads its rects at once (a popup centring itself, the level
// framed between the HUD's bars): a subtree enabled in a frame is laid out when it is
// read, not one frame later, though the screen changed size while it was hidden. Read
// straight after the enable and from a callback inside the frame that enables it.
TEST_F(RectLayout, ASubtreeEnabledInAFrameIsLaidOutWhenItIsRead) {
    const eng::Rect kPanel{20, 20, 1040, 1880}, kBar{20, 1800, 1040, 100}, kHalf{540, 1800, 520, 100};
    for (bool insideFrame : {false, true}) {
        SCOPED_TRACE(insideFrame ? "enabled by a callback in the frame" : "enabled between frames");
        eng::Screen::Set(540, 960);
        eng::Canvas* canvas = PixelCanvas(insideFrame ? "Canvas2" : "Canvas1");
        auto* panel = Rect(canvas->node(), "Panel", {0, 0}, {1, 1}, {0, 0}, {-40, -40});
        auto* bar = Rect(panel->node(), "Bar", {0, 1}, {1, 1}, {0, 0}, {0, 100}, {0.5f, 1});
        auto* half = Rect(bar->node(), "Half", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
        Frame();
        panel->node()->SetActive(false);
        Frame();
        eng::Screen::Set(1080, 1920);
        Frame(2);  // the layout passes skip the hidden panel
        eng::Rect gotPanel, gotBar, gotHalf;
        auto showAndRead = [&] {
            panel->node()->SetActive(true);
            gotPanel = panel->ScreenBounds();
            gotBar = bar->ScreenBounds();
            gotHalf = half->ScreenBounds();
        };
        if (insideFrame) {
            eng::Tweens::DelayedCall(0, showAndRead);
            Frame();
        } else {
            showAndRead();
        }
        EXPECT_EQ(gotPanel, kPanel);
        EXPECT_EQ(gotBar, kBar);
        EXPECT_EQ(gotHalf, kHalf) << "a grandchild of the enabled node keeps its old place";
        scene.Destroy(canvas->node());
        Frame();
    }
}

}  // namespace
