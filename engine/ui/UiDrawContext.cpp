/*
 * Turns element meshes into SDL geometry and sets the clip they are drawn under. Positions go
 * through the node's world matrix, then are flipped from bottom-up to SDL's top-down rows.
 * Geometry and clips both go to the texture cache's draw list while one is recording, otherwise
 * straight to the renderer, so their order is kept.
 */
#include "engine/ui/UiDrawContext.h"

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

void UiDrawContext::DrawMesh(const UiMesh& mesh, const Node& node, SDL_Texture* texture, Color color) {
    if (mesh.empty() || color.a <= 0.0f) return;
    const Affine2& m = node.WorldMatrix();
    SDL_Color c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    static thread_local std::vector<SDL_Vertex> verts;
    verts.clear();
    verts.reserve(mesh.vertices.size());
    for (const UiVertex& v : mesh.vertices) {
        Vec2 p = m.Apply(v.position);
        verts.push_back(SDL_Vertex{SDL_FPoint{p.x, static_cast<float>(height_) - p.y}, c, SDL_FPoint{v.uv.x, v.uv.y}});
    }
    const int nv = static_cast<int>(verts.size()), ni = static_cast<int>(mesh.indices.size());
    if (DrawList* list = textures_.Recording())
        list->AddGeometry(DrawList::Kind::Ui, texture, verts.data(), nv, mesh.indices.data(), ni);
    else DrawList::ExecuteGeometry(DrawList::Kind::Ui, renderer_, textures_, texture, verts.data(), nv, mesh.indices.data(), ni);
    ++drawCalls_;
}

void UiDrawContext::SetClip(const std::optional<Rect>& clip) {
    // Neighbours sharing a clip cost no state change; this relies on nothing else changing the
    // clip meanwhile.
    if (clip == clip_) return;
    clip_ = clip;
    DrawList* list = textures_.Recording();
    if (!clip) {
        if (list) list->SetClip(nullptr);
        else SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Edges round outwards so partly covered pixels stay; on a screen 1920 high, y 100 and height
    // 200 give rows 1620 to 1820.
    int x0 = static_cast<int>(std::floor(clip->x));
    int x1 = static_cast<int>(std::ceil(clip->x + clip->width));
    int top = static_cast<int>(std::floor(static_cast<float>(height_) - (clip->y + clip->height)));
    int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - clip->y));
    SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    // A rectangle outside the target hides everything when the clip has no area.
    if (r.w == 0 || r.h == 0) r = SDL_Rect{-10, -10, 1, 1};  // clip everything
    if (list) list->SetClip(&r);
    else SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace eng
