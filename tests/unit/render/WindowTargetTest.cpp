// A window without a GPU renderer is drawn by our own rasteriser into the window's
// picture: the pixels must be exactly those of the offscreen target headless runs
// save, and a resize must move the rasteriser to the window's new picture. A frame
// that changed nothing draws nothing; one that changed a little draws only around
// the change, and the picture is still exactly the offscreen one.
#include "tests/unit/render/RenderFixture.h"

#include <SDL2/SDL.h>

#include <functional>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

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
    // World sprites under a canvas: a panel, a turned and faded picture, a plain
    // rectangle, and a picture inside a clipping mask.
    void AddUi() {
        eng::Canvas* canvas = eng::Canvas::Create(scene, "Canvas");
        canvas->node()->GetComponent<eng::CanvasScaler>()->uiScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
        auto add = [&](const char* name, eng::Node* parent, eng::Vec2 pos, eng::Vec2 size, const char* sprite) {
            eng::Node* n = scene.CreateNode(name, parent);
            auto* rt = n->AddComponent<eng::RectTransform>();
            rt->anchoredPosition = pos;
            rt->sizeDelta = size;
            auto* img = n->AddComponent<eng::Image>();
            if (sprite) img->SetSprite(sprite);
            return img;
        };
        add("Panel", canvas->node(), {-40, 50}, {90, 60}, "framed");
        ray = add("Ray", canvas->node(), {30, -30}, {70, 40}, "halves");
        ray->node()->SetRotation(20);
        ray->color = eng::Color(1, 1, 1, 0.7f);
        badge = add("Badge", canvas->node(), {60, 60}, {30, 30}, nullptr);
        badge->color = eng::Color(0.9f, 0.4f, 0.1f, 0.8f);
        eng::Image* window = add("Window", canvas->node(), {-50, -50}, {60, 60}, nullptr);
        window->node()->AddComponent<eng::RectMask>();
        add("Inside", window->node(), {10, 10}, {70, 70}, "red");
    }
    eng::RgbaImage DrawWindow() {
        windowTarget->BeginFrame();
        eng::SceneRenderer::Render(scene, *windowTarget);
        return windowTarget->ReadPixels();
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<eng::RenderTarget> windowTarget;
    eng::Image* ray = nullptr;
    eng::Image* badge = nullptr;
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

TEST_F(WindowTargetTest, RedrawsOnlyWhatChangedWithTheSamePixels) {
    windowTarget = eng::RenderTarget::CreateForWindow(window_);
    ASSERT_TRUE(windowTarget);
    ASSERT_NE(windowTarget->Textures()->Soft(), nullptr);
    AddScene();
    AddUi();
    eng::SpriteRenderer* mover = AddSprite("blue", {2.0f, 2.0f}, "Mover");
    auto same = [&](const char* what) {
        eng::RgbaImage windowed = DrawWindow();
        windowTarget->Present();
        eng::RgbaImage offscreen = Draw();
        EXPECT_TRUE(windowed.pixels == offscreen.pixels) << what;
    };
    auto drawnArea = [&] {
        long area = 0;
        for (const SDL_Rect& r : windowTarget->Drawn()) area += static_cast<long>(r.w) * r.h;
        return area;
    };
    same("first frame");
    EXPECT_EQ(drawnArea(), kSize * kSize) << "the first frame is drawn whole";
    same("nothing changed");
    EXPECT_TRUE(windowTarget->Drawn().empty()) << "an unchanged frame draws nothing";

    // Each change on its own: the picture stays exact, and little of it is drawn.
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a world sprite moves", [&] { mover->node()->SetPosition({2.3f, 1.8f, 0}); }},
        {"a turned UI picture turns", [&] { ray->node()->SetRotation(27); }},
        {"a UI rectangle changes colour", [&] { badge->color = eng::Color(0.2f, 0.8f, 0.3f, 0.6f); }},
        {"a UI rectangle goes", [&] { badge->node()->SetActive(false); }},
        {"a UI rectangle comes back", [&] { badge->node()->SetActive(true); }},
        {"two things move apart", [&] {
             mover->node()->SetPosition({-3.5f, -3.5f, 0});
             ray->node()->SetRotation(33);
         }},
    };
    for (const Step& step : steps) {
        step.change();
        same(step.what);
        EXPECT_GT(drawnArea(), 0) << step.what;
        EXPECT_LT(drawnArea(), kSize * kSize / 2) << step.what << ": drawn nearly whole";
    }
    // An uncovered window shows its whole picture again, drawn whole.
    windowTarget->Invalidate();
    same("invalidated");
    EXPECT_EQ(drawnArea(), kSize * kSize);
}

TEST_F(WindowTargetTest, AChangeUnderAnOpaquePictureDrawsNothingAndTheRestStaysExact) {
    windowTarget = eng::RenderTarget::CreateForWindow(window_);
    ASSERT_TRUE(windowTarget);
    ASSERT_NE(windowTarget->Textures()->Soft(), nullptr);
    AddScene();
    AddUi();
    // Under the middle of the panel (pixels 15..105 x 20..80, opaque all over), and
    // under the faded ray.
    eng::SpriteRenderer* under = AddSprite("blue", {-1.7f, 2.3f}, "Under");
    eng::SpriteRenderer* faded = AddSprite("blue", {1.6f, -1.6f}, "UnderTheRay");
    auto frame = [&](const char* what) {
        eng::RgbaImage windowed = DrawWindow();
        windowTarget->Present();
        eng::RgbaImage offscreen = Draw();
        EXPECT_TRUE(windowed.pixels == offscreen.pixels) << what;
        long area = 0;
        for (const SDL_Rect& r : windowTarget->Drawn()) area += static_cast<long>(r.w) * r.h;
        return area;
    };
    frame("first frame");
    under->node()->SetPosition({-1.5f, 2.2f, 0});
    EXPECT_EQ(frame("moved under the panel"), 0) << "nothing of it shows";
    under->color = eng::Color(0.2f, 1, 0.2f, 1);
    EXPECT_EQ(frame("recoloured under the panel"), 0);
    faded->node()->SetPosition({1.4f, -1.5f, 0});
    EXPECT_GT(frame("moved under the faded ray"), 0) << "a translucent picture hides nothing";
    under->node()->SetPosition({-3.9f, 2.2f, 0});
    EXPECT_GT(frame("moved out past the panel's edge"), 0);
    // Half under the panel's right edge (pixel 105): only what sticks out is drawn.
    under->node()->SetPosition({0.3f, 2.3f, 0});
    frame("moved onto the panel's edge");
    under->node()->SetPosition({0.3f, 2.2f, 0});
    const long straddling = frame("moved along the panel's edge");
    EXPECT_GT(straddling, 0);
    EXPECT_LT(straddling, 24 * 24) << "the part under the panel is drawn too";
}

// A title screen at rest: a picture turning on top of a scene that stays put, and a
// sprite under an opaque panel that blinks (its draw comes and goes). After a while
// the picture of what stays put is kept and each frame draws only around the turning
// one, from that picture; every frame is still exactly the offscreen one.
TEST_F(WindowTargetTest, AtRestOnlyTheTurningPictureIsDrawnFromTheKeptStart) {
    windowTarget = eng::RenderTarget::CreateForWindow(window_);
    ASSERT_TRUE(windowTarget);
    ASSERT_NE(windowTarget->Textures()->Soft(), nullptr);
    AddScene();
    eng::SpriteRenderer* blink = AddSprite("blue", {-1.7f, 2.3f}, "Blink");  // under the panel
    AddUi();
    long drawnLate = 0, framesLate = 0;
    for (int frame = 0; frame < 90; ++frame) {
        ray->node()->SetRotation(20.0f + static_cast<float>(frame));
        blink->node()->SetActive(frame % 3 != 0);
        eng::RgbaImage windowed = DrawWindow();
        windowTarget->Present();
        eng::RgbaImage offscreen = Draw();
        ASSERT_TRUE(windowed.pixels == offscreen.pixels) << "frame " << frame;
        if (frame >= 45) {
            for (const SDL_Rect& r : windowTarget->Drawn()) drawnLate += static_cast<long>(r.w) * r.h;
            ++framesLate;
        }
    }
    // The turning picture's box is about 80x70 pixels of the 200x200 picture.
    EXPECT_LT(drawnLate / framesLate, kSize * kSize / 4) << "frames drawn nearly whole";
}
