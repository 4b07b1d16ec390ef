#include "game/puzzle/CameraViewportHandle.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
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
    for (auto& tween : _punchTween)
        if (eng::Tween* t = tween.Get(); t && t->IsActive()) t->Restart();
    eng::Log::Info("camera") << "Punch";
}
