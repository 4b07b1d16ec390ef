#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/TypeBuilder.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(CanvasScaler)

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // A zero or negative reference would divide by nothing: treat it as "no scaling".
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    // Asked for by every layout and hit test: the last answer is kept with what it was
    // worked out from.
    Memo& m = *memo_;
    if (m.valid && m.width == screenWidth && m.height == screenHeight && m.reference == referenceResolution &&
        m.match == matchWidthOrHeight)
        return m.factor;
    float match = Mathf::Clamp01(matchWidthOrHeight);
    float logW = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    m = Memo{true, screenWidth, screenHeight, referenceResolution, matchWidthOrHeight,
             std::exp2(logW + (logH - logW) * match)};
    return m.factor;
}

}  // namespace eng
