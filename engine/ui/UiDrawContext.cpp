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

namespace {
// The matrix turns its rect by a quarter, half or three-quarter turn, or mirrors it,
// and still lands it on the screen's axes.
bool TurnedOnTheAxes(const Affine2& m) {
    constexpr float e = 1e-4f;
    const bool straight = std::fabs(m.b) < e && std::fabs(m.c) < e;
    const bool quarter = std::fabs(m.a) < e && std::fabs(m.d) < e;
    if (quarter) return true;
    return straight && (m.a < 0 || m.d < 0);
}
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
    const int* indices = mesh.indices.data();
    int ni = static_cast<int>(mesh.indices.size());
    // SDL's software renderer draws a textured quad that lands on an axis-aligned
    // rectangle as a plain copy, which can only flip: turned a quarter or a half turn
    // (a label on the lucky wheel) it came out mirrored. Such a quad goes out as four
    // triangles about its centre, which no copy can stand in for.
    static thread_local std::vector<int> fan;
    if (texture && TurnedOnTheAxes(m)) {
        fan.clear();
        for (int k = 0; k + 6 <= ni; k += 6) {
            const int* t = indices + k;
            const int b = t[0];
            const bool quad = b >= 0 && b + 3 < static_cast<int>(verts.size()) && t[1] == b + 1 && t[2] == b + 2 &&
                              t[3] == b && t[4] == b + 2 && t[5] == b + 3;
            if (!quad) {
                fan.insert(fan.end(), t, t + 6);
                continue;
            }
            SDL_Vertex centre = verts[b];
            centre.position = {0, 0};
            centre.tex_coord = {0, 0};
            for (int i = 0; i < 4; ++i) {
                centre.position.x += verts[b + i].position.x * 0.25f;
                centre.position.y += verts[b + i].position.y * 0.25f;
                centre.tex_coord.x += verts[b + i].tex_coord.x * 0.25f;
                centre.tex_coord.y += verts[b + i].tex_coord.y * 0.25f;
            }
            const int c = static_cast<int>(verts.size());
            verts.push_back(centre);
            for (int i = 0; i < 4; ++i) fan.insert(fan.end(), {c, b + i, b + (i + 1) % 4});
        }
        for (int k = ni - ni % 6; k < ni; ++k) fan.push_back(indices[k]);
        indices = fan.data();
        ni = static_cast<int>(fan.size());
    }
    const int nv = static_cast<int>(verts.size());
    if (DrawList* list = textures_.Recording())
        list->AddGeometry(DrawList::Kind::Ui, texture, verts.data(), nv, indices, ni);
    else DrawList::ExecuteGeometry(DrawList::Kind::Ui, renderer_, textures_, texture, verts.data(), nv, indices, ni);
    ++drawCalls_;
}

void UiDrawContext::SetClip(const std::optional<Rect>& clip) {
    if (clip == clip_) return;
    clip_ = clip;
    DrawList* list = textures_.Recording();
    if (!clip) {
        if (list) list->SetClip(nullptr);
        else SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    int x0 = static_cast<int>(std::floor(clip->x));
    int x1 = static_cast<int>(std::ceil(clip->x + clip->width));
    int top = static_cast<int>(std::floor(static_cast<float>(height_) - (clip->y + clip->height)));
    int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - clip->y));
    SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    if (r.w == 0 || r.h == 0) r = SDL_Rect{-10, -10, 1, 1};  // clip everything
    if (list) list->SetClip(&r);
    else SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace eng
