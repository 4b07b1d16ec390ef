#include "game/puzzle/LevelFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "game/puzzle/PlayEvents.h"
#include "game/puzzle/PuzzleRules.h"

GLOAM_DEFINE_COMPONENT(LevelFrame)

namespace {
// How fast a band that changes in play is followed: the gap shrinks by this rate per second.
constexpr float kEaseRate = 12.0f;
}  // namespace

void LevelFrame::Reflect(eng::TypeBuilder<LevelFrame>& t) {
    t.Field("mainCamera", &LevelFrame::mainCamera).Field("authoredSize", &LevelFrame::authoredSize);
}

LevelFrame::Framing LevelFrame::FitBand(float baseSize, int w, int h, float bandBottom, float bandTop) {
    Framing f{baseSize, 0};
    const float bandH = bandTop - bandBottom;
    if (w <= 0 || h <= 0 || !(baseSize > 0) || !std::isfinite(bandH) || bandH < 0.2f * static_cast<float>(h)) return f;
    const float playW = kRight - kLeft, playH = kTop - kBottom;
    // Pixels per unit: the playfield fits the band's height and the screen's width, and
    // the view never comes closer than the base fit.
    float ppu = std::min(bandH / playH, static_cast<float>(w) / playW);
    ppu = std::min(ppu, static_cast<float>(h) / (2.0f * baseSize));
    f.orthographicSize = static_cast<float>(h) / (2.0f * ppu);
    // The ground stands on the bottom bar; room to spare goes to the sky above the pegs.
    // World y at pixel p is centre + (p - h/2) / ppu, and kBottom must sit at bandBottom.
    f.offsetY = kBottom - (bandBottom - 0.5f * static_cast<float>(h)) / ppu;
    return f;
}

eng::Rect LevelFrame::ScreenRectOf(const eng::Camera& cam, const eng::Rect& world) {
    eng::Vec3 a = cam.WorldToScreenPoint({world.x, world.y, 0});
    eng::Vec3 b = cam.WorldToScreenPoint({world.x + world.width, world.y + world.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

bool LevelFrame::MeasureBand(float& bottom, float& top) const {
    PlayEvents* screens = PlayEvents::Current();
    eng::Rect t, b;
    if (!screens || !screens->HudBars(t, b)) return false;
    bottom = b.y + b.height;
    top = t.y;
    return std::isfinite(bottom) && std::isfinite(top) && top > bottom;
}

void LevelFrame::LateUpdate() {
    eng::Camera* cam = mainCamera.Get();
    if (!cam) cam = GetComponent<eng::Camera>();
    if (!cam) return;
    const int w = eng::Screen::width(), h = eng::Screen::height();
    const bool screenChanged = eng::Screen::version() != *screenVersion_;
    float bottom = 0, top = 0;
    if (MeasureBand(bottom, top)) {
        *bandBottom_ = bottom;
        *bandTop_ = top;
    } else if (!*framed_ || screenChanged) {
        // Nothing measured for this screen yet: the plain fit, until the HUD shows.
        *screenVersion_ = eng::Screen::version();
        cam->orthographicSize = PuzzleRules::FittedOrthoSize(authoredSize, w, h);
        cam->viewOffset = {};
        *framed_ = false;
        return;
    } else {
        return;  // the HUD is away: keep the framing it left
    }
    const Framing want =
        FitBand(PuzzleRules::FittedOrthoSize(authoredSize, w, h), w, h, *bandBottom_, *bandTop_);
    // A new screen lays the HUD out again over a frame or two: follow it at once.
    if (screenChanged) *snapFrames_ = 3;
    if (!*framed_ || *snapFrames_ > 0) {
        if (*snapFrames_ > 0) --*snapFrames_;
        cam->orthographicSize = want.orthographicSize;
        cam->viewOffset = {0, want.offsetY};
    } else {
        const float k = 1.0f - std::exp(-kEaseRate * std::max(0.0f, eng::Time::unscaledDeltaTime()));
        float size = cam->orthographicSize + (want.orthographicSize - cam->orthographicSize) * k;
        float off = cam->viewOffset.y + (want.offsetY - cam->viewOffset.y) * k;
        if (std::fabs(size - want.orthographicSize) < 1e-3f) size = want.orthographicSize;
        if (std::fabs(off - want.offsetY) < 1e-3f) off = want.offsetY;
        cam->orthographicSize = size;
        cam->viewOffset = {0, off};
    }
    *framed_ = true;
    *screenVersion_ = eng::Screen::version();
}
