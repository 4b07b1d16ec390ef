/*
 * Enlarges the camera's orthographic size in Awake when the screen's height scale is below 1.
 */
#include "game/puzzle/CameraUI.h"

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "game/puzzle/PuzzleRules.h"

GLOAM_DEFINE_COMPONENT(CameraUI)

void CameraUI::Reflect(eng::TypeBuilder<CameraUI>& t) { t.Field("_camera", &CameraUI::_camera); }

void CameraUI::Awake() {
    scaleheight = PuzzleRules::ScaleHeight(eng::Screen::width(), eng::Screen::height());
    eng::Camera* cam = _camera.Get();
    if (!cam) cam = GetComponent<eng::Camera>();
    // Divides in place, so a second run would compound: at 0.8, 5 becomes 6.25.
    if (cam && scaleheight < 1) cam->orthographicSize /= scaleheight;
}
