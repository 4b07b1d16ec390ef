#pragma once
// Picks the canvas's width-or-height match for the screen's shape: screens narrower
// than 9:16 follow the width, wider ones the height; 9:16 keeps the authored match.
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasScaler.h"

class CanvasScalerControl : public eng::Component {
    GLOAM_COMPONENT(CanvasScalerControl)
public:
    static constexpr float kAuthoredAspect = 0.56f;
    eng::Ref<eng::CanvasScaler> canvasScaler;

    static void Reflect(eng::TypeBuilder<CanvasScalerControl>&) {}
    void Awake() override;
    void Start() override;
    // The match for a screen aspect (width / height), or -1 to keep the authored one.
    static float MatchFor(float aspect);
};
