#pragma once
// Picks the canvas's width-or-height match for the screen's shape: screens narrower
// than 9:16 follow the width, wider ones the height; 9:16 keeps the authored match.
// A resized window picks again.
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
    void Update() override;
    // The match for a screen aspect (width / height), or -1 to keep the authored one.
    static float MatchFor(float aspect);

private:
    void Fit();
    eng::RuntimeOnly<float> authored_;
    eng::RuntimeOnly<uint32_t> fittedScreen_;
};
