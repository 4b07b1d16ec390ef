/*
 * Refits the camera from the size recorded in Awake whenever the screen version changes, unless an
 * enabled LevelFrame on the same node owns the size. Punch is separate and restarts tweens that
 * are still active.
 */
#include "game/puzzle/CameraViewportHandle.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "game/puzzle/LevelFrame.h"
#include "game/puzzle/PuzzleRules.h"

GLOAM_DEFINE_COMPONENT(CameraViewportHandle)

void CameraViewportHandle::Reflect(eng::TypeBuilder<CameraViewportHandle>& t) {
    t.Field("mainCamera", &CameraViewportHandle::mainCamera);
}

void CameraViewportHandle::Awake() {
    instance = this;
    eng::Camera* cam = mainCamera.Get();
    if (!cam) cam = GetComponent<eng::Camera>();
    *authoredSize_ = cam ? cam->orthographicSize : 0;
    // Must follow the recording of the authored size, because Fit overwrites the camera's own
    // value.
    Fit();
}

void CameraViewportHandle::LateUpdate() {
    if (eng::Screen::version() != *screenVersion_) Fit();
}

void CameraViewportHandle::Fit() {
    *screenVersion_ = eng::Screen::version();
    // Updated before the early return below, so scaleheight matches the screen even when
    // LevelFrame sets the size.
    scaleheight = PuzzleRules::ScaleHeight(eng::Screen::width(), eng::Screen::height());
    eng::Camera* cam = mainCamera.Get();
    if (!cam) cam = GetComponent<eng::Camera>();
    // A camera framed around the HUD takes its size from the frame (the same fit, then zoomed out).
    if (auto* frame = GetComponent<LevelFrame>(); frame && frame->enabled()) return;
    // A recorded size of 0 means Awake found no camera, which leaves nothing to fit from.
    if (cam && *authoredSize_ > 0)
        cam->orthographicSize = PuzzleRules::FittedOrthoSize(*authoredSize_, eng::Screen::width(), eng::Screen::height());
}

void CameraViewportHandle::Punch() {
    for (auto& tween : _punchTween)
        if (eng::Tween* t = tween.Get(); t && t->IsActive()) t->Restart();
    eng::Log::Info("camera") << "Punch";
}
