/*
 * Draws the skeleton of the SkeletonGraphic on the same node through the UI. GetSkeleton applies
 * any waiting pose first, then the slots are walked in draw order, and those with a visible colour
 * and a texture go out as one textured quad apiece.
 */
#include "engine/anim/SkeletonGraphicDrawer.h"

#include <cmath>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SvgSprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMesh.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(SkeletonGraphicDrawer)

void SkeletonGraphicDrawer::Draw(UiDrawContext& ctx) {
    SkeletonGraphic* g = GetComponent<SkeletonGraphic>();
    if (!g || !g->IsActiveAndEnabled()) return;
    Skeleton* sk = g->GetSkeleton();
    if (!sk) return;
    Color tint = g->color * DrawColor();
    if (tint.a <= 0.0f) return;
    // Set before the loop because FinalColor reads it; this replaces whatever tint the skeleton
    // last carried.
    sk->color = tint;
    // Skeleton space (world units of the art) into the node's canvas units.
    const Affine2 toNode = Affine2::TRS({0, 0}, 0, {SvgSprite::kUnitsPerWorldUnit, SvgSprite::kUnitsPerWorldUnit});
    const Affine2& nodeM = node()->WorldMatrix();
    // Kept between calls so that its vertex and index storage can be reused; it is refilled for
    // each slot.
    static thread_local UiMesh mesh;
    for (int i = 0; i < static_cast<int>(sk->SlotCount()); ++i) {
        const SkeletonData::Attachment* a = sk->AttachmentOf(i);
        if (!a) continue;
        Color c = sk->FinalColor(i);
        if (c.a <= 0.0f) continue;
        // Vertices stay in the node's own space, and DrawMesh is handed the node along with them.
        // The screen matrix below serves only to choose the raster size.
        Affine2 local = toNode * sk->AttachmentTransform(i, *a);
        Affine2 screen = nodeM * local;
        // Rasterised at the size the part ends up on screen, as in the world.
        float ppu = std::max(std::sqrt(screen.a * screen.a + screen.b * screen.b),
                             std::sqrt(screen.c * screen.c + screen.d * screen.d));
        // The negated test also drops NaN, so a collapsed or broken transform never asks for a
        // texture.
        if (!(ppu > 1e-6f) || !std::isfinite(ppu)) continue;
        const SpriteTexture* tex = ctx.textures().Sprite(a->sprite, ppu);
        if (!tex) continue;
        Vec2 lo{-tex->pivot.x * tex->worldSize.x, -tex->pivot.y * tex->worldSize.y};
        Vec2 hi = lo + tex->worldSize;
        mesh.Clear();
        mesh.vertices = {{local.Apply(lo), {0, 1}},
                         {local.Apply({hi.x, lo.y}), {1, 1}},
                         {local.Apply(hi), {1, 0}},
                         {local.Apply({lo.x, hi.y}), {0, 0}}};
        mesh.indices = {0, 1, 2, 0, 2, 3};
        ctx.DrawMesh(mesh, *node(), tex->texture, c);
    }
}

}  // namespace eng
