/*
 * Draws polylines into an offscreen target and reads single pixels back to check width, bends,
 * caps, local space, texture modes and degenerate points. A test adds a camera, builds its lines
 * through AddLine, adjusts fields on the returned component and calls Draw. A field changed
 * afterwards shows only in a new Draw, so the tests that compare settings draw again after each
 * change.
 */
#include "tests/unit/render/RenderFixture.h"

#include <limits>

#include "engine/render/LineRenderer.h"

using namespace rendertest;
using eng::Vec2;
using eng::Vec3;

class LineRendererTest : public RenderFixture {
protected:
    eng::LineRenderer* AddLine(std::vector<Vec3> points, float width, eng::Color color = eng::Color::Red()) {
        eng::Node* n = scene.CreateNode("Line");
        auto* l = n->AddComponent<eng::LineRenderer>();
        l->positions = std::move(points);
        l->SetWidth(width);
        l->SetColor(color);
        return l;
    }
};

TEST_F(LineRendererTest, CoversItsMidpointAndItsWidthOnly) {
    AddCamera();
    AddLine({{-3, -1}, {3, 2}}, 0.4f);
    eng::RgbaImage img = Draw();
    EXPECT_TRUE(Near(At(img, {0, 0.5f}), kRed)) << "midpoint";
    // Perpendicular to the line, inside and outside half the width.
    Vec2 n = Vec2{-3, 6}.Normalized();
    // Half the width is 0.2, so 0.12 along the normal lies on the line and 0.35 lies off it.
    EXPECT_TRUE(Near(At(img, Vec2{0, 0.5f} + n * 0.12f), kRed));
    EXPECT_TRUE(Near(At(img, Vec2{0, 0.5f} + n * 0.35f), kWhite));
    EXPECT_TRUE(Near(At(img, {3.3f, 2.15f}), kWhite)) << "no cap asked for";
}

TEST_F(LineRendererTest, BendsAndRoundCapsCloseTheShape) {
    AddCamera();
    auto* l = AddLine({{-2, 0}, {0, 0}, {0, 2}}, 0.5f);
    eng::RgbaImage img = Draw();
    // This point is 0.28 from the joint, beyond the 0.25 half width, so a round or bevelled join
    // would miss it; the corner has to be filled to its tip.
    EXPECT_TRUE(Near(At(img, {0.2f, -0.2f}), kRed)) << "outer corner of the bend is filled";
    EXPECT_TRUE(Near(At(img, {-2.15f, 0}), kWhite));
    l->numCapVertices = 6;
    img = Draw();
    EXPECT_TRUE(Near(At(img, {-2.15f, 0}), kRed)) << "round cap past the start";
    EXPECT_TRUE(Near(At(img, {0, 2.15f}), kRed)) << "round cap past the end";
    // The point is 0.33 from the line's start: outside a cap of radius 0.25, yet inside a square
    // one.
    EXPECT_TRUE(Near(At(img, {-2.23f, 0.23f}), kWhite)) << "a cap is round, not square";
}

TEST_F(LineRendererTest, LocalSpaceFollowsTheNode) {
    AddCamera();
    auto* l = AddLine({{-1, 0}, {1, 0}}, 0.3f);
    l->useWorldSpace = false;
    l->node()->SetPosition({0, 2, 0});
    eng::RgbaImage img = Draw();
    EXPECT_TRUE(Near(At(img, {0, 2}), kRed));
    EXPECT_TRUE(Near(At(img, {0, 0}), kWhite));
}

TEST_F(LineRendererTest, TextureTilesAlongTheLineAndTheOffsetScrollsIt) {
    AddCamera();
    // halves: red for u in [0, 0.5), blue after (with a green stripe at 0.75..0.8).
    auto* l = AddLine({{-4, 0}, {4, 0}}, 1.0f, eng::Color::White());
    l->texture = "halves";
    l->textureMode = eng::LineTextureMode::Tile;
    l->textureScale = {0.5f, 1};  // one copy every 2 world units
    // At x = -3.3 the point is 0.7 along the line, so u = 0.7 * 0.5 = 0.35, red; at 1.2 it is 5.2
    // * 0.5 = 2.6, which wraps to 0.6, blue.
    eng::RgbaImage img = Draw();
    // Copies start at x = -4, -2, 0, 2.
    EXPECT_TRUE(Near(At(img, {-3.3f, 0}), kRed));
    EXPECT_TRUE(Near(At(img, {-2.7f, 0}), kBlue));
    EXPECT_TRUE(Near(At(img, {0.7f, 0}), kRed));
    EXPECT_TRUE(Near(At(img, {1.2f, 0}), kBlue));
    l->textureOffset = {0.5f, 0};
    img = Draw();
    EXPECT_TRUE(Near(At(img, {-3.3f, 0}), kBlue)) << "half a copy of scroll swaps the halves";
    EXPECT_TRUE(Near(At(img, {0.7f, 0}), kBlue));
    EXPECT_TRUE(Near(At(img, {1.2f, 0}), kRed));
    // Stretch: one copy over the whole line.
    l->textureMode = eng::LineTextureMode::Stretch;
    l->textureScale = {1, 1};
    l->textureOffset = {0, 0};
    img = Draw();
    EXPECT_TRUE(Near(At(img, {-1, 0}), kRed));
    EXPECT_TRUE(Near(At(img, {1, 0}), kBlue));
}

TEST_F(LineRendererTest, DegenerateInputDrawsNothingAndDoesNotCrash) {
    AddCamera();
    AddLine({}, 0.5f);
    AddLine({{1, 1}}, 0.5f);
    AddLine({{1, 1}, {1, 1}, {1, 1}}, 0.5f);
    float inf = std::numeric_limits<float>::infinity();
    AddLine({{0, 0}, {inf, 0}}, 0.5f);
    AddLine({{0, 0}, {std::nanf(""), 1}}, 0.5f);
    eng::RgbaImage img = Draw();
    EXPECT_TRUE(Near(At(img, {1, 1}), kWhite));
    // This lies on the path towards the infinite point, so a line clipped to the screen instead of
    // dropped would colour it.
    EXPECT_TRUE(Near(At(img, {0.5f, 0}), kWhite));
}
