/*
 * Checks that a scene can be saved as a PNG, that a failed save gives a reason, and how the debug
 * overlay behaves. The save is verified by loading the file back through SDL_image, while the
 * overlay is read from Draw. DebugDraw is global, so its test switches it off and removes its
 * source before finishing.
 */
#include "tests/unit/render/RenderFixture.h"

#include <SDL2/SDL_image.h>

#include "engine/render/DebugDraw.h"
#include "engine/render/RenderService.h"

using namespace rendertest;

class ScreenshotTest : public RenderFixture {};

TEST_F(ScreenshotTest, SavesTheSceneAsItIsAsPng) {
    AddCamera();
    AddSprite("red", {0, 0});
    auto file = std::filesystem::temp_directory_path() / "gloam_render_test" / "shot.png";
    // A picture left by an earlier run must not be able to satisfy the load below.
    std::filesystem::remove(file);
    std::string error;
    ASSERT_TRUE(eng::RenderService::SaveScreenshot(scene, file.string(), &error)) << error;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order as r, g, b, a on any platform, which the px helper depends on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, kSize);
    EXPECT_EQ(rgba->h, kSize);
    auto px = [&](int x, int y) {
        // Rows are stepped by pitch, since SDL may pad them beyond width * 4.
        const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return eng::Rgba8{p[0], p[1], p[2], p[3]};
    };
    // The 1x1 sprite covers about 20 pixels around the centre of the picture; (5, 5) is plain
    // background.
    EXPECT_TRUE(Near(px(100, 100), kRed));
    EXPECT_TRUE(Near(px(5, 5), kWhite));
    SDL_FreeSurface(rgba);
    std::filesystem::remove_all(file.parent_path());
}

TEST_F(ScreenshotTest, AnUnwritablePathFailsWithAReason) {
    AddCamera();
    std::string error;
    // On Linux /proc does not let directories be created, so this fails even for root.
    EXPECT_FALSE(eng::RenderService::SaveScreenshot(scene, "/proc/no/such/place/shot.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(ScreenshotTest, DebugOverlayDrawsOnTopOnlyWhenOnAndIsClearedEachFrame) {
    AddCamera();
    AddSprite("red", {0, 0});
    int calls = 0;
    int source = eng::DebugDraw::AddSource([&calls] {
        ++calls;
        eng::DebugDraw::AddLine({-3, 2}, {3, 2}, eng::Color(0, 0, 1, 1));
    });
    eng::DebugDraw::AddLine({-3, 0}, {3, 0}, eng::Color(0, 1, 0, 1));
    eng::RgbaImage img = Draw();
    EXPECT_TRUE(Near(At(img, {-2, 0}), kWhite)) << "off by default";
    EXPECT_TRUE(eng::DebugDraw::Lines().empty()) << "cleared after the frame even when off";

    eng::DebugDraw::SetEnabled(true);
    eng::DebugDraw::AddLine({-3, 0}, {3, 0}, eng::Color(0, 1, 0, 1));
    img = Draw();
    eng::DebugDraw::SetEnabled(false);
    eng::DebugDraw::RemoveSource(source);
    EXPECT_TRUE(Near(At(img, {-2, 0}), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(img, {0, 0}), {0, 255, 0, 255})) << "over the sprite";
    EXPECT_TRUE(Near(At(img, {1, 2}), kBlue)) << "the source's shapes";
    EXPECT_EQ(calls, 1) << "sources run only when the overlay is drawn";
    EXPECT_TRUE(eng::DebugDraw::Lines().empty());
}
