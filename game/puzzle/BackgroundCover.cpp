/*
 * Derives one uniform scale for the background node from the camera's orthographic size and the
 * screen's shape. Fit applies it and records the values it used, which LateUpdate compares so that
 * it refits only after a change.
 */
#include "game/puzzle/BackgroundCover.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

GLOAM_DEFINE_COMPONENT(BackgroundCover)

void BackgroundCover::Reflect(eng::TypeBuilder<BackgroundCover>& t) { t.Field("pictureSize", &BackgroundCover::pictureSize); }

float BackgroundCover::CoverScale(eng::Vec2 picture, float orthoSize, int screenW, int screenH) {
    // Written as negated comparisons so that NaN also ends up at scale 1.
    if (!(picture.x > 0) || !(picture.y > 0) || !(orthoSize > 0)) return 1;
    float viewH = 2 * orthoSize;
    float viewW = viewH * static_cast<float>(std::max(1, screenW)) / static_cast<float>(std::max(1, screenH));
    // A 12 by 21 picture, size 10 and a 1080x1920 screen give ratios 0.9375 and 0.952; the larger
    // wins, about 0.99 with the margin.
    return std::max(viewW / picture.x, viewH / picture.y) * 1.04f;
}

void BackgroundCover::Start() { Fit(); }

void BackgroundCover::LateUpdate() {
    eng::Camera* cam = eng::Camera::main();
    if (eng::Screen::version() != *screenVersion_ || (cam && cam->orthographicSize != *orthoSize_)) Fit();
}

void BackgroundCover::Fit() {
    *screenVersion_ = eng::Screen::version();
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    *orthoSize_ = cam->orthographicSize;
    float s = CoverScale(pictureSize, cam->orthographicSize, eng::Screen::width(), eng::Screen::height());
    node()->SetLocalScale({s, s, 1});
}
