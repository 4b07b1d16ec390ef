/*
 * Turns a sprite and its rect into a textured, tinted mesh. Draw takes the colour from Graphic,
 * has BuildMesh choose the ImageMesh routine for the image's type, then asks the texture cache for
 * the sprite at a fitting pixel density. Without a sprite the mesh goes out with a null texture.
 * SetNativeSize works apart from drawing and resizes the rect to the sprite.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Image)

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
}

Vec2 Image::NativeSize() const {
    if (sprite.empty()) return {0, 0};
    const SvgSprite* s = SpriteLibrary::Find(sprite.path);
    return s ? s->SizeInUnits() : Vec2{0, 0};
}

void Image::SetNativeSize() {
    Vec2 size = NativeSize();
    RectTransform* rt = rectTransform();
    // An unset or unreadable sprite gives (0, 0), and the rect then keeps its size instead of
    // collapsing.
    if (!rt || size.x <= 0 || size.y <= 0) return;
    rt->SetSizeWithCurrentAnchors(0, size.x);
    rt->SetSizeWithCurrentAnchors(1, size.y);
}

void Image::BuildMesh(UiMesh& out) const {
    out.Clear();
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const SvgSprite* s = sprite.empty() ? nullptr : SpriteLibrary::Find(sprite.path);
    Vec2 spriteSize = s ? s->SizeInUnits() : Vec2{r.width, r.height};
    switch (type) {
        case ImageType::Sliced:
            if (s && s->HasBorder()) {
                // A multiplier of 2 gives scale 0.5, so a 20 unit border takes 10 rect units; zero
                // or less counts as 1.
                float scale = pixelsPerUnitMultiplier > 0 ? 1.0f / pixelsPerUnitMultiplier : 1.0f;
                ImageMesh::Sliced(out, r, spriteSize, s->Border(), scale, fillCenter);
            } else {
                ImageMesh::Simple(out, r, spriteSize, false);
            }
            break;
        case ImageType::Filled: {
            Rect fr = preserveAspect ? ImageMesh::FitAspect(r, spriteSize) : r;
            ImageMesh::Filled(out, fr, fillMethod, fillOrigin, fillAmount, fillClockwise);
            break;
        }
        case ImageType::Simple:
        default: ImageMesh::Simple(out, r, spriteSize, preserveAspect); break;
    }
}

void Image::Draw(UiDrawContext& ctx) {
    Color c = DrawColor();
    if (c.a <= 0.0f) return;
    // Reused by every image drawn on this thread, so its contents hold only until the next Draw.
    static thread_local UiMesh mesh;
    BuildMesh(mesh);
    // Without a RectTransform the mesh stays empty, so past this return rt below is not null.
    if (mesh.empty()) return;
    SDL_Texture* tex = nullptr;
    if (!sprite.empty()) {
        const RectTransform* rt = rectTransform();
        const Affine2& m = node()->WorldMatrix();
        // Screen pixels per canvas unit along the larger axis of the node's transform.
        float pxPerUnit = std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
        const SvgSprite* s = SpriteLibrary::Find(sprite.path);
        if (!s) return;  // the library logged it once; draw nothing rather than a box
        Vec2 su = s->SizeInUnits();
        float unitsToPixels = pxPerUnit;
        if (type != ImageType::Sliced || !s->HasBorder()) {
            // A stretched picture is rasterised at the size it shows, so it stays sharp.
            Rect r = rt->rect();
            // A 100 x 50 sprite in a 200 x 50 rect has ratios 2 and 1; the larger wins, so neither
            // axis is short of pixels.
            if (su.x > 0 && su.y > 0) unitsToPixels = pxPerUnit * std::max(r.width / su.x, r.height / su.y);
        } else if (pixelsPerUnitMultiplier > 0) {
            // Borders drawn at 1 / multiplier of their size need proportionally fewer pixels per
            // sprite unit.
            unitsToPixels = pxPerUnit / pixelsPerUnitMultiplier;
        }
        const SpriteTexture* t = ctx.textures().Sprite(sprite.path, unitsToPixels * SvgSprite::kUnitsPerWorldUnit);
        if (!t) return;
        tex = t->texture;
    }
    ctx.DrawMesh(mesh, *node(), tex, c);
}

}  // namespace eng
