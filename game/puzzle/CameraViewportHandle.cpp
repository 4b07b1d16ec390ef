#include "game/puzzle/CameraViewportHandle.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/PuzzleRules.h"

GLOAM_REGISTER_COMPONENT(CameraViewportHandle)

void CameraViewportHandle::Awake() {
    instance = this;
    scaleheight = PuzzleRules::ScaleHeight(eng::Screen::width(), eng::Screen::height());
    eng::Camera* cam = mainCamera.Get();
    if (!cam) cam = GetComponent<eng::Camera>();
    if (cam && scaleheight < 1) cam->orthographicSize /= scaleheight;
}

void CameraViewportHandle::Punch() {
    // The punch is a short scale shake of the camera's node.
    if (auto* cam = mainCamera.Get()) eng::Tweens::PunchScale(cam->node(), {0.05f, 0.05f, 0}, 0.3f);
    eng::Log::Info("camera") << "Punch";
}
