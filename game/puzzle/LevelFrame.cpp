#include "game/puzzle/LevelFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/objects/Trap.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/Node.h"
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

LevelFrame::Framing LevelFrame::FitBand(float baseSize, int w, int h, float bandBottom, float bandTop, float top) {
    Framing f{baseSize, 0};
    const float bandH = bandTop - bandBottom;
    if (w <= 0 || h <= 0 || !(baseSize > 0) || !std::isfinite(bandH) || bandH < 0.2f * static_cast<float>(h)) return f;
    if (!std::isfinite(top)) top = kTop;
    top = std::clamp(top, kTop, kHighestTop);
    const float playW = kRight - kLeft, playH = top - kBottom;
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

bool LevelFrame::DrawnBox(eng::Node* n, bool ownOnly, eng::Rect& out) {
    bool any = false;
    auto grow = [&](const eng::Rect& r) {
        if (!(r.width > 0) || !(r.height > 0)) return;
        if (!any) {
            out = r;
            any = true;
            return;
        }
        const float x0 = std::min(out.x, r.x), y0 = std::min(out.y, r.y);
        const float x1 = std::max(out.x + out.width, r.x + r.width), y1 = std::max(out.y + out.height, r.y + r.height);
        out = {x0, y0, x1 - x0, y1 - y0};
    };
    if (!n) return false;
    for (auto* s : n->GetComponentsInChildren<eng::SpriteRenderer>())
        if (s->enabled() && s->color.a > 0.05f && (!ownOnly || s->node() == n)) grow(s->Bounds());
    for (auto* s : n->GetComponentsInChildren<eng::SkeletonAnimation>())
        if (s->enabled() && s->Alpha() > 0.05f && (!ownOnly || s->node() == n)) grow(s->Bounds());
    return any;
}

float LevelFrame::ContentTop(float most) {
    GameController* gc = GameController::Instance;
    Level* level = gc ? gc->currentLevel() : nullptr;
    float top = kTop;
    if (!level) return top;
    auto raise = [&](eng::Node* n, bool ownOnly) {
        eng::Rect r;
        if (n && n->ActiveInHierarchy() && DrawnBox(n, ownOnly, r)) top = std::max(top, r.y + r.height);
    };
    for (const eng::Ref<Node>& p : level->listNodes)
        if (Node* peg = p.Get()) raise(peg->node(), true);
    for (const eng::Ref<Items>& i : level->items)
        if (Items* item = i.Get()) raise(item->node(), false);
    for (const eng::Ref<Trap>& t : level->traps)
        if (Trap* trap = t.Get()) raise(trap->node(), false);
    return std::min(top, most);
}

bool LevelFrame::FollowRange(const eng::Camera& cam, float& lowest, float& highest) const {
    const int h = eng::Screen::height();
    if (!*framed_ || h <= 0 || !(cam.orthographicSize > 0)) return false;
    const float ppu = static_cast<float>(h) / (2.0f * cam.orthographicSize);
    const float spare = (*bandTop_ - *bandBottom_) / ppu - (*top_ - kBottom);
    lowest = -std::max(0.0f, spare);
    highest = std::max(0.0f, *reach_ - *top_);
    return true;
}

bool LevelFrame::MeasureBand(float& bottom, float& top) const {
    PlayEvents* screens = PlayEvents::Current();
    eng::Rect t, b;
    if (!screens || !screens->HudBars(t, b)) return false;
    bottom = b.y + b.height;
    top = t.y;
    return std::isfinite(bottom) && std::isfinite(top) && top > bottom;
}

float LevelFrame::ReachTop() {
    float top = ContentTop(std::numeric_limits<float>::infinity());
    GameController* gc = GameController::Instance;
    Level* level = gc ? gc->currentLevel() : nullptr;
    if (!level) return top;
    // A peg a hand holds draws nothing of its own (the hand covers it), but the climb
    // still reaches it.
    for (const eng::Ref<Node>& p : level->listNodes)
        if (Node* peg = p.Get(); peg && peg->node()->ActiveInHierarchy())
            top = std::max(top, peg->node()->Position().y + kPegReach);
    return top;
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
    // A new level is measured once, as it opens: what is drawn above the usual playfield
    // (a bat at the top edge) is framed in too.
    GameController* gc = GameController::Instance;
    Level* level = gc ? gc->currentLevel() : nullptr;
    if (level != levelSeen_->Get()) {
        *levelSeen_ = eng::Ref<Level>(level);
        *top_ = ContentTop();
        *reach_ = ReachTop();
    }
    const Framing want =
        FitBand(PuzzleRules::FittedOrthoSize(authoredSize, w, h), w, h, *bandBottom_, *bandTop_, *top_);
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
