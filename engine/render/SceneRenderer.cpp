/*
 * Turns a scene into one picture on a render target, either recording draw commands in the
 * target's draw list or drawing at once. Render gathers the enabled cameras and renderers, sorts
 * both, fills the area around a boxed screen, then runs each camera's renderers and the registered
 * passes, with debug shapes last. Each stage draws through its own RenderContext, whose draw calls
 * are added to the returned stats. The registered passes are shared by all scenes and targets, and
 * the viewport set at one stage governs the drawing that follows.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftRasterizer.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// Built on first use, so a static initialiser in another source file can register a pass safely.
// Render walks this vector directly, so a running pass must not add or remove passes.
std::vector<std::pair<int, SceneRenderer::CameraPass>>& Passes() {
    static std::vector<std::pair<int, SceneRenderer::CameraPass>> passes;
    return passes;
}
int nextPassId = 1;

// Fills the viewport (a clear would wipe the whole target, margins included).
void Clear(RenderTarget& target, Color c) {
    SDL_Color s = RenderContext::ToSdl(c);
    // The fill replaces pixels without blending, so a translucent background colour would
    // otherwise leave a translucent target.
    s.a = 255;
    if (DrawList* list = target.Textures()->Recording()) list->AddFill(nullptr, s, SDL_BLENDMODE_NONE);
    else DrawList::ExecuteFill(target.Sdl(), nullptr, s, SDL_BLENDMODE_NONE);
}

// The part of the target drawn into from now on (nullptr: all of it).
void SetViewport(RenderTarget& target, const SDL_Rect* view) {
    // While recording, the change must take its place among the recorded draws; applying it now
    // would affect the wrong ones.
    if (DrawList* list = target.Textures()->Recording()) {
        list->SetViewport(view);
        return;
    }
    SDL_RenderSetViewport(target.Sdl(), view);
    // The software rasteriser writes to the surface itself and doesn't see SDL's viewport, so it
    // needs the same rectangle.
    if (SoftRasterizer* soft = target.Textures()->Soft()) soft->SetViewport(view);
}

// The screen's rectangle inside the target, in target pixels: the whole target unless
// the screen keeps a shape the window does not have.
SDL_Rect ScreenViewport(const RenderTarget& target) {
    int tw = target.Width(), th = target.Height();
    if (!Screen::Boxed()) return {0, 0, tw, th};
    // Window to target scale: with a 1600 pixel window and an 800 pixel target, sx is 0.5 and an
    // offset of 200 becomes 100.
    float sx = static_cast<float>(tw) / static_cast<float>(Screen::windowWidth());
    float sy = static_cast<float>(th) / static_cast<float>(Screen::windowHeight());
    SDL_Rect v{static_cast<int>(std::lround(Screen::offsetX() * sx)), static_cast<int>(std::lround(Screen::offsetTop() * sy)),
               std::max(1, static_cast<int>(std::lround(Screen::width() * sx))),
               std::max(1, static_cast<int>(std::lround(Screen::height() * sy)))};
    return v;
}

// The camera's backdrop, enlarged about the view's centre until it covers the whole
// target, then the tint; the screen's own picture goes over the middle.
int DrawMargins(const Camera& cam, RenderTarget& target, const SDL_Rect& view, Vec2 pixelOffset) {
    Renderer* backdrop = cam.marginBackdrop.Get();
    // Zero-sized views must leave here, because the ratios below divide by them.
    if (!backdrop || !backdrop->enabled() || !backdrop->node()->ActiveInHierarchy() || view.w <= 0 || view.h <= 0)
        return 0;
    const int tw = target.Width(), th = target.Height();
    // The boxed view's pixels per unit times the larger of the two window-to-box ratios.
    const float grow = std::max(static_cast<float>(tw) / static_cast<float>(view.w),
                                static_cast<float>(th) / static_cast<float>(view.h));
    // A smaller orthographic size enlarges the picture. For a 600x800 view in a 1600x800 target,
    // grow is about 2.67, so a size of 5 becomes 1.875.
    const float ortho = cam.orthographicSize * static_cast<float>(th) / (grow * static_cast<float>(view.h));
    RenderContext ctx(target.Sdl(), *target.Textures(), tw, th, cam.ViewCenter(), ortho);
    ctx.SetPixelOffset(pixelOffset);
    backdrop->Draw(ctx);
    if (cam.marginTint.a > 0) ctx.FillPixelRect(0, 0, static_cast<float>(tw), static_cast<float>(th), cam.marginTint);
    return ctx.DrawCalls();
}

void DrawDebugOverlay(RenderContext& ctx) {
    DebugDraw::Collect();
    // Line width follows the picture's height but stays at least 2 pixels: a height of 1280 gives
    // 4.
    float w = std::max(2.0f, ctx.height() / 320.0f);
    for (const auto& l : DebugDraw::Lines()) ctx.DrawWorldLine(l.a, l.b, w, l.color);
    for (const auto& c : DebugDraw::Circles()) ctx.DrawWorldCircle(c.center, c.radius, w, c.color);
}

}  // namespace

int SceneRenderer::AddCameraPass(CameraPass pass) {
    int id = nextPassId++;
    Passes().emplace_back(id, std::move(pass));
    return id;
}

void SceneRenderer::RemoveCameraPass(int id) {
    auto& p = Passes();
    // An unknown id removes nothing; the remaining passes keep their order.
    p.erase(std::remove_if(p.begin(), p.end(), [id](auto& e) { return e.first == id; }), p.end());
}

SceneRenderer::Stats SceneRenderer::Render(Scene& scene, RenderTarget& target, Vec2 pixelOffset) {
    Stats stats;
    SDL_Renderer* r = target.Sdl();
    if (!r || !target.Textures()) {
        DebugDraw::Clear();
        return stats;
    }
    // Starts from the whole target, so the fills before the boxed viewport is set reach the
    // margins too.
    SetViewport(target, nullptr);
    const SDL_Rect view = ScreenViewport(target);
    const int w = view.w, h = view.h;

    std::vector<Camera*> cameras;
    for (Camera* c : scene.FindObjectsOfType<Camera>())
        if (c->enabled()) cameras.push_back(c);
    // Stable, so cameras of equal depth keep the order in which the scene returned them.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) {
        Log::Once(LogLevel::Info, "render", "the scene has no enabled camera; the picture is empty");
        Clear(target, kNoCameraColor);
        DebugDraw::Clear();
        return stats;
    }

    struct Item {
        Renderer* renderer;
        int layer;
        int order;
        uint64_t creation;
    };
    std::vector<Item> items;
    for (Renderer* rd : scene.FindObjectsOfType<Renderer>())
        if (rd->enabled()) items.push_back({rd, rd->SortingLayerIndex(), rd->sortingOrder, rd->CreationIndex()});
    // Layer outranks order: layer 0 with order 5 is drawn before layer 1 with order -3. Creation
    // settles ties, since std::sort alone promises no order for equals.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.creation < b.creation;
    });

    if (Screen::Boxed()) {
        // Beyond the screen the window shows the backdrop of the scene's main picture.
        Camera* main = Camera::main();
        if (!main) main = cameras.front();
        Clear(target, main->backgroundColor);
        stats.drawCalls += DrawMargins(*main, target, view, pixelOffset);
        // Set only after the margins are drawn; from here (0, 0) is the box's corner, matching the
        // w and h given to each context.
        SetViewport(target, &view);
    }
    Camera* overlayCamera = nullptr;
    bool firstClear = true;
    for (Camera* cam : cameras) {
        RenderContext ctx(r, *target.Textures(), w, h, cam->ViewCenter(), cam->orthographicSize);
        ctx.SetPixelOffset(pixelOffset);
        // The first camera always clears: a target left with last frame's picture
        // under a camera that does not clear would smear.
        if (cam->clearFlags == CameraClearFlags::SolidColor || firstClear) Clear(target, cam->backgroundColor);
        firstClear = false;
        for (const Item& it : items) {
            if (!cam->DrawsLayer(it.renderer->node()->layer)) continue;
            it.renderer->Draw(ctx);
            ++stats.renderers;
        }
        // Calling an empty std::function would throw, hence the test.
        for (auto& [id, pass] : Passes())
            if (pass) pass(ctx, *cam);
        stats.drawCalls += ctx.DrawCalls();
        ++stats.cameras;
        // The first camera holds the overlay until the first one tagged MainCamera replaces it;
        // later tagged cameras don't.
        if (!overlayCamera || (cam->node()->tag == "MainCamera" && overlayCamera->node()->tag != "MainCamera"))
            overlayCamera = cam;
    }
    if (DebugDraw::Enabled() && overlayCamera) {
        RenderContext ctx(r, *target.Textures(), w, h, overlayCamera->ViewCenter(), overlayCamera->orthographicSize);
        ctx.SetPixelOffset(pixelOffset);
        DrawDebugOverlay(ctx);
        stats.drawCalls += ctx.DrawCalls();
    }
    DebugDraw::Clear();
    SetViewport(target, nullptr);
    target.Textures()->EndFrame();
    return stats;
}

}  // namespace eng
