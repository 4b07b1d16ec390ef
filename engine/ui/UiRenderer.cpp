/*
 * Draws a scene's root canvases in order, laying each out just before walking its tree. A node
 * with graphics sets its own clip and draws them before its children are visited. Text textures
 * live in one cache per SDL renderer, kept across frames and aged once per Draw.
 */
#include "engine/ui/UiRenderer.h"

#include <map>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiTextCache.h"

namespace eng {

namespace {

std::map<SDL_Renderer*, std::unique_ptr<UiTextCache>>& Caches() {
    static std::map<SDL_Renderer*, std::unique_ptr<UiTextCache>> caches;
    return caches;
}

void DrawTree(Node* n, UiDrawContext& ctx) {
    if (!n->ActiveInHierarchy()) return;
    std::vector<Graphic*> graphics;
    n->GetComponents<Graphic>(graphics);
    if (!graphics.empty()) {
        // Set afresh per node, so nothing has to be restored when the walk leaves a masked
        // subtree.
        ctx.SetClip(RectMask::ClipFor(n));
        for (Graphic* g : graphics)
            if (g->IsActiveAndEnabled()) g->Draw(ctx);
    }
    for (auto& ch : n->Children()) DrawTree(ch.get(), ctx);
}

}  // namespace

int UiRenderer::Draw(const Scene& scene, SDL_Renderer* renderer, TextureCache& textures, int width, int height) {
    if (!renderer) return 0;
    auto& slot = Caches()[renderer];
    if (!slot) slot = std::make_unique<UiTextCache>(renderer);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    // A 2160-pixel target over a 1080-pixel screen gives 2, while the canvases keep working in
    // screen pixels.
    float wantX = static_cast<float>(width) / static_cast<float>(Screen::width());
    float wantY = static_cast<float>(height) / static_cast<float>(Screen::height());
    DrawList* list = textures.Recording();
    if (list) list->SetScale(wantX, wantY);
    else SDL_RenderSetScale(renderer, wantX, wantY);
    UiDrawContext ctx(renderer, textures, *slot, Screen::width(), Screen::height());
    for (Canvas* c : Canvas::RootCanvasesInDrawOrder(scene)) {
        c->UpdateLayout();
        DrawTree(c->node(), ctx);
    }
    // The clip must not outlast the UI, or later drawing would be cut by the last mask.
    ctx.SetClip(std::nullopt);
    if (list) list->SetScale(sx, sy);
    else SDL_RenderSetScale(renderer, sx, sy);
    slot->EndFrame();
    return ctx.DrawCalls();
}

// Erasing the cache destroys its textures, which has to happen while the renderer still exists.
void UiRenderer::ForgetRenderer(SDL_Renderer* renderer) { Caches().erase(renderer); }

}  // namespace eng
