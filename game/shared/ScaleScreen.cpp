/*
 * Adjusts the view size of the camera on its own node and the match of the canvas, once, in Awake;
 * later screen changes are not followed.
 */
#include "game/shared/ScaleScreen.h"

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "game/shared/TaskUtil.h"

GLOAM_DEFINE_COMPONENT(ScaleScreen)

void ScaleScreen::Reflect(eng::TypeBuilder<ScaleScreen>& t) { t.Field("UICanvas", &ScaleScreen::UICanvas); }

float ScaleScreen::FittedSize(float o, float rw, float rh, float w, float h) {
    if (rh <= 0 || w <= 0 || h <= 0) return o;
    // Size 5 with reference 1080 x 1920 on a 1080 x 2400 screen gives 5 * 0.5625 / 0.45 = 6.25,
    // which keeps the reference width in view. A wider screen gives less than 5 and stays at 5.
    float size = o * (rw / rh) / (w / h);
    return size < o ? o : size;
}

float ScaleScreen::MatchFor(float aspect) {
    float a = TaskUtil::Round(aspect, 2);
    if (a == 0.5f) return -1;
    return a < 0.5f ? 0.2f : 1.0f;
}

void ScaleScreen::Awake() {
    c = GetComponent<eng::Camera>();
    eng::Camera* cam = c.Get();
    eng::CanvasScaler* ui = UICanvas.Get();
    if (cam && ui)
        cam->orthographicSize = FittedSize(cam->orthographicSize, ui->referenceResolution.x, ui->referenceResolution.y,
                                           static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()));
    eng::Camera* main = eng::Camera::main();
    // The match follows the main camera's aspect; this node's camera stands in when there is none.
    if (!main) main = cam;
    if (!main || !ui) return;
    float m = MatchFor(main->aspect());
    if (m >= 0) ui->matchWidthOrHeight = m;
}
