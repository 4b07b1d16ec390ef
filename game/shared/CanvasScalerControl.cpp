#include "game/shared/CanvasScalerControl.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/shared/TaskUtil.h"

GLOAM_DEFINE_COMPONENT(CanvasScalerControl)

void CanvasScalerControl::Awake() { canvasScaler = GetComponent<eng::CanvasScaler>(); }

float CanvasScalerControl::MatchFor(float aspect) {
    float a = TaskUtil::Round(aspect, 2);
    if (a == kAuthoredAspect) return -1;
    return a < kAuthoredAspect ? 0.0f : 1.0f;
}

void CanvasScalerControl::Start() {
    eng::Camera* cam = eng::Camera::main();
    eng::CanvasScaler* scaler = canvasScaler.Get();
    if (!cam || !scaler) return;
    float m = MatchFor(cam->aspect());
    if (m >= 0) scaler->matchWidthOrHeight = m;
}
