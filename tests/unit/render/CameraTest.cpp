#include "tests/unit/render/RenderFixture.h"

#include "engine/input/ScreenMapping.h"

using namespace rendertest;
using eng::Vec2;
using eng::Vec3;

class CameraTest : public RenderFixture {};

TEST_F(CameraTest, ScreenWorldAndViewportRoundTrip) {
    struct Case {
        int w, h;
        Vec2 pos;
        float size;
    } cases[] = {{540, 960, {0, 0}, 5}, {1080, 2400, {3.5f, -12}, 7.25f}, {200, 200, {-100, 40}, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        eng::Screen::Set(c.w, c.h);
        scene.Clear();
        eng::Camera* cam = AddCamera(c.pos, c.size);
        for (Vec3 s : {Vec3{0, 0, 0}, Vec3{c.w * 0.3f, c.h * 0.9f, 10}, Vec3{c.w + 50.0f, -20, 0}}) {
            Vec3 w = cam->ScreenToWorldPoint(s);
            Vec3 back = cam->WorldToScreenPoint(w);
            EXPECT_NEAR(back.x, s.x, 1e-2);
            EXPECT_NEAR(back.y, s.y, 1e-2);
            EXPECT_NEAR(back.z, s.z, 1e-4);
            Vec3 v = cam->WorldToViewportPoint(w);
            Vec3 w2 = cam->ViewportToWorldPoint(v);
            EXPECT_NEAR(w2.x, w.x, 1e-3);
            EXPECT_NEAR(w2.y, w.y, 1e-3);
        }
        // Fixed points: the camera's position is the middle of the screen, and the
        // top edge is orthographicSize above it.
        Vec3 mid = cam->WorldToViewportPoint(Vec3(c.pos));
        EXPECT_NEAR(mid.x, 0.5f, 1e-5);
        EXPECT_NEAR(mid.y, 0.5f, 1e-5);
        Vec3 top = cam->ViewportToWorldPoint({1, 1, 0});
        EXPECT_NEAR(top.y, c.pos.y + c.size, 1e-3);
        EXPECT_NEAR(top.x, c.pos.x + c.size * c.w / static_cast<float>(c.h), 1e-3);
        EXPECT_NEAR(cam->aspect(), c.w / static_cast<float>(c.h), 1e-6);
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAndDrivesTheScreenMapping) {
    eng::Node* a = scene.CreateNode("A");
    auto* first = a->AddComponent<eng::Camera>();
    first->orthographicSize = 1;
    EXPECT_EQ(eng::Camera::main(), first) << "untagged: the first enabled one";
    eng::Camera* tagged = AddCamera({10, 0}, 5);
    EXPECT_EQ(eng::Camera::main(), tagged);
    // Scenario drivers speak world coordinates through the mapping.
    Vec2 px = eng::ScreenMapping::WorldToScreen({10, 0});
    EXPECT_NEAR(px.x, kSize / 2.0f, 1e-3);
    EXPECT_NEAR(px.y, kSize / 2.0f, 1e-3);
    Vec2 world = eng::ScreenMapping::ScreenToWorld({kSize, kSize});
    EXPECT_NEAR(world.x, 15, 1e-3);
    EXPECT_NEAR(world.y, 5, 1e-3);
    tagged->SetEnabled(false);
    EXPECT_EQ(eng::Camera::main(), first);
    scene.Clear();
    EXPECT_EQ(eng::Camera::main(), nullptr);
    // With no camera left, the mapping is the default one again.
    Vec2 def = eng::ScreenMapping::WorldToScreen({0, 0});
    EXPECT_NEAR(def.x, kSize / 2.0f, 1e-3);
}

TEST_F(CameraTest, NoCameraClearsToTheNeutralGreyAndABadSizeIsSafe) {
    AddSprite("red", {0, 0});
    eng::RgbaImage img = Draw();
    EXPECT_TRUE(Near(img.At(100, 100), {224, 224, 224, 255}));
    eng::Camera* cam = AddCamera();
    cam->orthographicSize = 0;
    img = Draw();  // must not divide by zero or hang
    cam->orthographicSize = std::nanf("");
    img = Draw();
    Vec3 w = cam->ScreenToWorldPoint({10, 10, 0});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}

TEST_F(CameraTest, ViewOffsetMovesThePictureAndTheMappingTogether) {
    // The node stays where the game put it; the view is centred viewOffset away from it.
    eng::Camera* cam = AddCamera({1, 2}, 5);
    cam->viewOffset = {0, -3};
    AddSprite("red", {1, -1});
    eng::RgbaImage img = Draw();
    EXPECT_TRUE(Near(img.At(kSize / 2, kSize / 2), kRed)) << Describe(img.At(kSize / 2, kSize / 2));
    EXPECT_TRUE(Near(At(img, {1, -1}), kRed));
    EXPECT_TRUE(Near(At(img, {1, 2}), kWhite)) << "the node's own position is no longer the middle";
    Vec3 mid = cam->ScreenToWorldPoint({kSize / 2.0f, kSize / 2.0f, 0});
    EXPECT_NEAR(mid.x, 1, 1e-4);
    EXPECT_NEAR(mid.y, -1, 1e-4);
    // Input drivers map touches through the same view.
    Vec2 world = eng::ScreenMapping::ScreenToWorld({kSize / 2.0f, kSize / 2.0f});
    EXPECT_NEAR(world.y, -1, 1e-3);
    eng::Rect r = cam->WorldRect();
    EXPECT_NEAR(r.y + r.height / 2, -1, 1e-4);
    // A broken offset is ignored rather than spoiling every mapping.
    cam->viewOffset = {std::nanf(""), 0};
    Vec3 w = cam->ScreenToWorldPoint({0, 0, 0});
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
}
