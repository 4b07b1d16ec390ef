/*
 * Sets the canvas scaler's match from the main camera's aspect, at start and again whenever the
 * screen version changes. Awake has to save the authored match first, because Fit overwrites that
 * same field and may need the old value back.
 */
#include "game/shared/CanvasScalerControl.h"

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/shared/TaskUtil.h"

GLOAM_DEFINE_COMPONENT(CanvasScalerControl)

void CanvasScalerControl::Awake() {
    if (!canvasScaler.Get()) canvasScaler = GetComponent<eng::CanvasScaler>();
    if (auto* scaler = canvasScaler.Get()) *authored_ = scaler->matchWidthOrHeight;
}

float CanvasScalerControl::MatchFor(float aspect) {
    // 1080 x 1920 gives 0.5625, which rounds to 0.56 and so equals the constant.
    float a = TaskUtil::Round(aspect, 2);
    if (a == kAuthoredAspect) return -1;
    return a < kAuthoredAspect ? 0.0f : 1.0f;
}

void CanvasScalerControl::Start() { Fit(); }

void CanvasScalerControl::Update() {
    if (*fittedScreen_ != eng::Screen::version()) Fit();
}

void CanvasScalerControl::Fit() {
    eng::Camera* cam = eng::Camera::main();
    eng::CanvasScaler* scaler = canvasScaler.Get();
    // Leaving here keeps the version unrecorded, so Update can try again once both exist.
    if (!cam || !scaler) return;
    *fittedScreen_ = eng::Screen::version();
    float m = MatchFor(cam->aspect());
    scaler->matchWidthOrHeight = m >= 0 ? m : *authored_;
}
