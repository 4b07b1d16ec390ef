#pragma once
// Scales a canvas so screens of any size show the layout authored for the reference
// resolution: the scale follows the width (match 0), the height (match 1) or a blend
// in between. The blend is taken on the logarithm of the two ratios, so a half-way
// match on a screen twice as wide and equally tall gives the same answer as on one
// twice as tall and equally wide.
#include "engine/core/Reflect.h"
#include "engine/platform/Screen.h"

namespace eng {

enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public Component {
    GLOAM_COMPONENT(CanvasScaler)
public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f;  // ConstantPixelSize

    static void Reflect(TypeBuilder<CanvasScaler>& t);

    float ComputeScaleFactor() const { return ScaleFor(Screen::width(), Screen::height()); }
    float ScaleFor(int screenWidth, int screenHeight) const;

private:
    struct Memo {
        bool valid = false;
        int width = 0, height = 0;
        Vec2 reference{0, 0};
        float match = 0;
        float factor = 1;
    };
    mutable RuntimeOnly<Memo> memo_;
};

}  // namespace eng

GLOAM_ENUM_NAMES(eng::CanvasScaleMode, {"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1})
