/*
 * Places sprites in a small scene and checks by pixel colour where they appear, which one is on
 * top, how they blend, which cameras show them and what happens with bad paths. The placement and
 * sorting tests are tables: each row rebuilds the scene, applies its settings, draws and probes
 * one point. The others build one scene and, where settings change, draw it again.
 */
#include "tests/unit/render/RenderFixture.h"

#include "engine/render/SortingLayers.h"

using namespace rendertest;
using eng::Vec2;

class SpriteRendererTest : public RenderFixture {};

// A 1x1 red sprite (pivot in the centre unless the file says otherwise) under
// different transforms and cameras: which world points turn red.
struct PlacementCase {
    const char* what;
    const char* sprite;
    Vec2 position;
    // In degrees; the 45 rows depend on it.
    float rotation;
    eng::Vec3 scale;
    bool flipX;
    Vec2 camera;
    // A world point, not one relative to the camera, so moving the camera must not change the
    // expected colour.
    Vec2 probe;
    // False demands the white background at the probe, not merely something other than red.
    bool red;
};

TEST_F(SpriteRendererTest, ColoursThePixelsUnderItsWorldTransform) {
    // A sprite at (2, 1) spans x 1.5 to 2.5, so 2.42 is inside and 2.58 outside. Turned by 45
    // degrees, its corners reach 0.71 along the axes: (0.6, 0) is covered, while (0.45, 0.45) is
    // not, since 0.45 + 0.45 exceeds 0.71.
    const PlacementCase cases[] = {
        {"centre of a sprite at a point", "red", {2, 1}, 0, {1, 1, 1}, false, {0, 0}, {2, 1}, true},
        {"just inside its edge", "red", {2, 1}, 0, {1, 1, 1}, false, {0, 0}, {2.42f, 1.42f}, true},
        {"just outside its edge", "red", {2, 1}, 0, {1, 1, 1}, false, {0, 0}, {2.58f, 1}, false},
        {"camera moved: same world point", "red", {2, 1}, 0, {1, 1, 1}, false, {3, -2}, {2, 1}, true},
        {"scaled up covers more", "red", {0, 0}, 0, {3, 1, 1}, false, {0, 0}, {1.4f, 0}, true},
        {"rotated 45: corner direction reaches further", "red", {0, 0}, 45, {1, 1, 1}, false, {0, 0}, {0.6f, 0}, true},
        {"rotated 45: diagonal corner is now empty", "red", {0, 0}, 45, {1, 1, 1}, false, {0, 0}, {0.45f, 0.45f}, false},
        {"pivot at lower-left: up-right of the node", "corner", {0, 0}, 0, {1, 1, 1}, false, {0, 0}, {0.5f, 0.5f}, true},
        {"pivot at lower-left: nothing down-left", "corner", {0, 0}, 0, {1, 1, 1}, false, {0, 0}, {-0.5f, -0.5f}, false},
        {"negative scale mirrors about the pivot", "corner", {0, 0}, 0, {-1, 1, 1}, false, {0, 0}, {-0.5f, 0.5f}, true},
        {"negative scale leaves the old side", "corner", {0, 0}, 0, {-1, 1, 1}, false, {0, 0}, {0.5f, 0.5f}, false},
        {"flipX mirrors about the pivot", "corner", {0, 0}, 0, {1, 1, 1}, true, {0, 0}, {-0.5f, 0.5f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the previous row's camera and sprite, which would otherwise still draw and could
        // hide a wrong result.
        scene.Clear();
        AddCamera(c.camera);
        auto* s = AddSprite(c.sprite, c.position);
        s->node()->SetLocalRotation(c.rotation);
        s->node()->SetLocalScale(c.scale);
        s->flipX = c.flipX;
        eng::RgbaImage img = Draw();
        eng::Rgba8 px = At(img, c.probe);
        EXPECT_EQ(Near(px, kRed), c.red) << Describe(px);
        if (!c.red) {
            EXPECT_TRUE(Near(px, kWhite)) << Describe(px);
        }
    }
}

// Two overlapping sprites: the later layer wins, then the higher order, then the
// one made later. An unknown layer name draws as "Default".
struct SortCase {
    const char* what;
    const char* redLayer;
    int redOrder;
    const char* blueLayer;
    int blueOrder;
    // Decides the result only when layer and order are both equal; the other rows vary it to show
    // that it does not matter there.
    bool redFirstCreated;
    bool redOnTop;
};

TEST_F(SpriteRendererTest, SortingLayerThenOrderThenCreationDecidesWhichShows) {
    // The rows rely on Background lying behind Foreground and behind Default, and on Level lying
    // behind Character.
    const SortCase cases[] = {
        {"layer beats order", "Foreground", -5, "Background", 50, true, true},
        {"layer beats order, other way", "Level", 10, "Character", 0, true, false},
        {"same layer: higher order on top", "Default", 2, "Default", 1, true, true},
        {"same layer: higher order on top, made first", "Default", 1, "Default", 2, false, false},
        {"same layer and order: made later on top", "Default", 0, "Default", 0, false, true},
        {"same layer and order: made later on top, other way", "Default", 0, "Default", 0, true, false},
        {"unknown layer sorts as Default", "NoSuchLayer", 0, "Background", 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Clear();
        AddCamera();
        eng::SpriteRenderer *red, *blue;
        if (c.redFirstCreated) {
            red = AddSprite("red", {0, 0});
            blue = AddSprite("blue", {0.3f, 0});
        } else {
            blue = AddSprite("blue", {0.3f, 0});
            red = AddSprite("red", {0, 0});
        }
        // The sort keys are set after both sprites exist, so creation order and sort keys vary
        // independently.
        red->sortingLayerName = c.redLayer;
        red->sortingOrder = c.redOrder;
        blue->sortingLayerName = c.blueLayer;
        blue->sortingOrder = c.blueOrder;
        // Red spans x -0.5 to 0.5 and blue -0.2 to 0.8, so 0.15 is the middle of their overlap.
        eng::Rgba8 px = At(Draw(), {0.15f, 0});
        EXPECT_TRUE(Near(px, c.redOnTop ? kRed : kBlue)) << Describe(px);
    }
}

TEST_F(SpriteRendererTest, AlphaBlendsAndZeroAlphaDrawsNothing) {
    // On black, half-strength red leaves green at 0; on white, the background would raise green to
    // about 128.
    AddCamera({}, 5, eng::Color::Black());
    auto* s = AddSprite("red", {0, 0});
    s->color = eng::Color(1, 1, 1, 0);
    EXPECT_TRUE(Near(At(Draw(), {0, 0}), kBlack));
    s->color = eng::Color(1, 1, 1, 0.5f);
    eng::Rgba8 half = At(Draw(), {0, 0});
    EXPECT_NEAR(half.r, 128, 6) << Describe(half);
    EXPECT_LE(half.g, 6);
    // Tint multiplies: a red picture tinted blue has nothing left.
    s->color = eng::Color(0, 0, 1, 1);
    EXPECT_TRUE(Near(At(Draw(), {0, 0}), kBlack));
}

// Each of the three sprites is hidden in a different way, and they stand 2 units apart so that
// each probe sees just one.
TEST_F(SpriteRendererTest, DisabledInactiveAndCulledRenderersAreSkipped) {
    eng::Camera* cam = AddCamera();
    auto* a = AddSprite("red", {-2, 0});
    auto* b = AddSprite("red", {0, 0});
    auto* c = AddSprite("red", {2, 0});
    a->SetEnabled(false);
    b->node()->SetActive(false);
    c->node()->layer = 5;
    // Clears bit 5 and keeps the others, so only the sprite moved to layer 5 is culled.
    cam->cullingMask = ~(1 << 5);
    eng::RgbaImage img = Draw();
    EXPECT_TRUE(Near(At(img, {-2, 0}), kWhite));
    EXPECT_TRUE(Near(At(img, {0, 0}), kWhite));
    EXPECT_TRUE(Near(At(img, {2, 0}), kWhite));
    // All bits set shows every layer; the sprite coming back proves that the mask alone was hiding
    // it.
    cam->cullingMask = -1;
    EXPECT_TRUE(Near(At(Draw(), {2, 0}), kRed));
}

TEST_F(SpriteRendererTest, CamerasDrawInDepthOrderAndOnlyClearingOnesWipe) {
    eng::Camera* world = AddCamera({}, 5, eng::Color::White());
    world->cullingMask = 1 << 0;
    // Created first but deeper: it must draw after the world camera.
    eng::Node* uiNode = scene.CreateNode("UICamera");
    auto* ui = uiNode->AddComponent<eng::Camera>();
    // Same size as the world camera, so a point that At maps through the main camera fits this
    // camera's picture too.
    ui->orthographicSize = 5;
    ui->depth = 10;
    ui->cullingMask = 1 << 5;
    // Clears no colour, so the world picture drawn before stays under this camera's sprites.
    ui->clearFlags = eng::CameraClearFlags::Depth;
    world->depth = 0;
    AddSprite("red", {-1, 0});
    auto* overlay = AddSprite("blue", {1, 0});
    // Layer 5 is outside the world camera's mask, so blue can only come from the UI camera.
    overlay->node()->layer = 5;
    eng::RgbaImage img = Draw();
    EXPECT_TRUE(Near(At(img, {-1, 0}), kRed)) << "the UI camera must not clear the world picture";
    EXPECT_TRUE(Near(At(img, {1, 0}), kBlue));
    // The UI camera's mask leaves out the red sprite's layer, so once the colour is wiped nothing
    // paints red again.
    ui->clearFlags = eng::CameraClearFlags::SolidColor;
    ui->backgroundColor = eng::Color::Black();
    img = Draw();
    EXPECT_TRUE(Near(At(img, {-1, 0}), kBlack)) << "a clearing camera drawn later wipes the earlier one";
}

TEST_F(SpriteRendererTest, SlicedKeepsBordersAndTiledRepeats) {
    AddCamera();
    // framed: 1x1 black with a 0.2 border and a white middle.
    auto* sliced = AddSprite("framed", {0, 2});
    sliced->drawMode = eng::SpriteDrawMode::Sliced;
    // Spans x -2 to 2 and y 1.5 to 2.5. With 0.2 borders the right one starts at 1.8, so 1.5 is
    // white and 1.9 black; a stretched border would start at 1.2 and turn 1.5 black.
    sliced->size = {4, 1};
    // halves: 2x1, red left half, blue right half.
    auto* tiled = AddSprite("halves", {0, -2});
    tiled->drawMode = eng::SpriteDrawMode::Tiled;
    // Twice the sprite's width gives two copies, from -2 to 0 and from 0 to 2. At -0.25 the probe
    // is at 0.875 of the first copy, in its blue half.
    tiled->size = {4, 1};
    eng::RgbaImage img = Draw();
    // A stretched frame would have its border 0.8 wide at this scale; sliced keeps 0.2.
    EXPECT_TRUE(Near(At(img, {1.5f, 2}), kWhite));
    EXPECT_TRUE(Near(At(img, {1.9f, 2}), kBlack));
    EXPECT_TRUE(Near(At(img, {-1.9f, 2}), kBlack));
    EXPECT_TRUE(Near(At(img, {0, 2.45f}), kBlack));
    // Two copies side by side: red, blue, red, blue.
    EXPECT_TRUE(Near(At(img, {-1.5f, -2}), kRed));
    EXPECT_TRUE(Near(At(img, {-0.25f, -2}), kBlue));
    EXPECT_TRUE(Near(At(img, {0.5f, -2}), kRed));
    EXPECT_TRUE(Near(At(img, {1.75f, -2}), kBlue));
    EXPECT_FLOAT_EQ(sliced->DrawnSize().x, 4);
    eng::Rect b = sliced->Bounds();
    // The rectangle's x and y are its lower-left corner: centre (0, 2) less half of the size (4,
    // 1).
    EXPECT_NEAR(b.x, -2, 1e-4);
    EXPECT_NEAR(b.y, 1.5, 1e-4);
}

TEST_F(SpriteRendererTest, MissingSpriteLogsOnceAndDrawsNothing) {
    // Installed before anything is added, so the first report is caught whether it comes on adding
    // or on drawing.
    LogCapture log;
    AddCamera();
    AddSprite("Nowhere/ghost", {0, 0});
    AddSprite("Nowhere/ghost", {1, 0});
    AddSprite("broken", {-1, 0});
    eng::RgbaImage img = Draw();
    // Two sprites share the missing path and the scene is drawn twice, so reporting per renderer
    // or per frame would give more than one line.
    img = Draw();
    EXPECT_EQ(log.Count("Nowhere/ghost"), 1);
    EXPECT_EQ(log.Count("broken"), 1) << "an unreadable file is reported, once";
    EXPECT_TRUE(Near(At(img, {0, 0}), kWhite));
    EXPECT_TRUE(Near(At(img, {-1, 0}), kWhite));
}

TEST_F(SpriteRendererTest, SpriteOutsideTheResourceRootIsRefused) {
    LogCapture log;
    AddCamera();
    // Both this path and the absolute one below lead back to the sprite that loads as plain "red",
    // so white pixels mean the path was refused, not that the picture was missing.
    AddSprite("../render/red", {0, 0});
    AddSprite((FixtureRoot() / "red").string(), {1, 0});
    eng::RgbaImage img = Draw();
    EXPECT_TRUE(Near(At(img, {0, 0}), kWhite));
    EXPECT_TRUE(Near(At(img, {1, 0}), kWhite));
}

TEST_F(SpriteRendererTest, ClonesDrawTheSameSpriteAndSortAfterTheOriginal) {
    AddCamera();
    auto* original = AddSprite("red", {0, 0});
    // The copy lands exactly on the original, so the pixel at the centre shows whichever of the
    // two sorts on top.
    eng::Node* copy = scene.Instantiate(*original->node());
    auto* clone = copy->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->sprite.path, "red");
    EXPECT_GT(clone->CreationIndex(), original->CreationIndex());
    // Changes the clone alone; seeing blue shows both that it has its own sprite and that it draws
    // over the red original.
    clone->SetSprite("blue");
    EXPECT_TRUE(Near(At(Draw(), {0, 0}), kBlue));
}
