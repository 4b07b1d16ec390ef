#pragma once
// A sprite drawn in its rect: stretched or aspect-fitted (Simple), nine-sliced with
// the sprite's data-border (Sliced: panels and buttons keep their corners at any
// size), or partly filled (Filled: loading bars, the revive ring, the beat ring).
// Without a sprite it is a plain rectangle of its colour.
//
// One SVG user unit is one canvas unit, so SetNativeSize gives a sprite its authored
// size on the reference layout and slice borders keep their authored width.
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"

namespace eng {

class Image : public Graphic {
    GLOAM_COMPONENT_DERIVED(Image, Graphic)
public:
    SpritePath sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    // Above 1 the slice borders get thinner, below 1 thicker.
    float pixelsPerUnitMultiplier = 1.0f;

    static void Reflect(TypeBuilder<Image>& t);

    void SetSprite(const std::string& path) { sprite.path = path; }
    void SetFillAmount(float a) { fillAmount = Mathf::Clamp01(a); }
    // The sprite's size in canvas units, or (0, 0) without a readable sprite.
    Vec2 NativeSize() const;
    // Sizes the rect to the sprite (anchors kept; the size delta takes the rest).
    void SetNativeSize();

    // The triangles this image draws, in its rect space.
    void BuildMesh(UiMesh& out) const;
    void Draw(UiDrawContext& ctx) override;
};

}  // namespace eng
