// A window without a GPU renderer is drawn by our own rasteriser into the window's
// picture: the pixels must be exactly those of the offscreen target headless runs
// save, and a resize must move the rasteriser to the window's new picture.
#include "tests/unit/render/RenderFixture.h"

#include <SDL2/SDL.h>

using namespace rendertest;

class WindowTargetTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // SDL's dummy video driver: windows with a memory picture and no GL at all.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, kSize, kSize, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        windowTarget.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        RenderFixture::TearDown();
    }
    void AddScene() {
        AddCamera({0.3f, -0.2f}, 5, eng::Color(0.2f, 0.6f, 0.9f, 1));
        AddSprite("halves", {-1.3f, 0.7f});
        eng::SpriteRenderer* turned = AddSprite("red", {1.1f, -0.4f});
        turned->node()->SetRotation(33);
        turned->node()->SetLocalScale({2.5f, 1.5f, 1});
        eng::SpriteRenderer* faint = AddSprite("blue", {-0.6f, -1.2f});
        faint->color = eng::Color(1, 1, 1, 0.45f);
        faint->node()->SetLocalScale({3, 3, 1});
    }
    eng::RgbaImage DrawWindow() {
        windowTarget->BeginFrame();
        eng::SceneRenderer::Render(scene, *windowTarget);
        return windowTarget->ReadPixels();
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<eng::RenderTarget> windowTarget;
};

TEST_F(WindowTargetTest, DrawsTheSamePixelsAsTheOffscreenTarget) {
    windowTarget = eng::RenderTarget::CreateForWindow(window_);
    ASSERT_TRUE(windowTarget);
    EXPECT_EQ(windowTarget->Backend(), eng::RenderBackend::Window);
    ASSERT_NE(windowTarget->Textures()->Soft(), nullptr) << "drawn through SDL's blits, not our rasteriser";
    AddScene();
    eng::RgbaImage offscreen = Draw();
    eng::RgbaImage windowed = DrawWindow();
    ASSERT_EQ(windowed.width, offscreen.width);
    ASSERT_EQ(windowed.height, offscreen.height);
    EXPECT_TRUE(windowed.pixels == offscreen.pixels);
    EXPECT_TRUE(Near(At(windowed, {1.1f, -0.4f}), kRed));
}

TEST_F(WindowTargetTest, FollowsTheWindowThroughAResize) {
    windowTarget = eng::RenderTarget::CreateForWindow(window_);
    ASSERT_TRUE(windowTarget);
    AddScene();
    DrawWindow();
    windowTarget->Present();
    // The old picture is freed once SDL hands out the new one; drawing into it would
    // write freed memory.
    SDL_SetWindowSize(window_, 130, 170);
    SDL_PumpEvents();
    eng::RgbaImage img = DrawWindow();
    windowTarget->Present();
    EXPECT_EQ(windowTarget->Width(), 130);
    EXPECT_EQ(windowTarget->Height(), 170);
    target->Resize(130, 170);
    eng::RgbaImage offscreen = Draw();
    ASSERT_EQ(img.width, 130);
    ASSERT_EQ(img.height, 170);
    EXPECT_TRUE(img.pixels == offscreen.pixels);
}
