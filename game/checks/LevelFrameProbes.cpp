// What scenarios can read about how the level is framed between the HUD's bars, in
// screen pixels from the bottom (null while there is no main camera or no HUD):
//
//   Frame.groundCovered    the bottom bar's buttons that overlap the ground row (the
//                          playfield's width, from the grass up to what stands on it),
//                          by name, comma-joined; "" when the row is clear of them
//   Frame.groundClearance  pixels from the bottom bar's buttons' top up to the grass
//                          (negative: the buttons reach over it)
//   Frame.topClearance     pixels from the playfield's top up to the level title's foot
//   Frame.sideMargin       pixels the playfield leaves at the narrower side (negative: cut)
//   Frame.bandBottom, Frame.bandTop   the band the frame last measured
//
//   {"assert": ["Frame.groundCovered == \"\"", "Frame.topClearance >= 0"]}
#include <algorithm>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scenario/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/puzzle/LevelFrame.h"
#include "game/hud/GamePlay.h"

namespace {

using eng::ProbeValue;

// The grass of every level is at -7.5; spikes, springs, fires, guards, the ending
// lamp and the laser boxes that stand on it reach about 2 units up.
constexpr float kGrass = -7.5f, kGroundRowTop = -5.5f;

eng::Rect GroundRow(const eng::Camera& cam) {
    return LevelFrame::ScreenRectOf(cam, {LevelFrame::kLeft, kGrass, LevelFrame::kRight - LevelFrame::kLeft,
                                          kGroundRowTop - kGrass});
}

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0.5f && h > 0.5f;
}

template <class F> void ForBottomButtons(GamePlay& g, F fn) {
    for (const eng::Ref<eng::Button>* b : {&g.replayButton, &g.hintButton, &g.powerButton, &g.skipButton})
        if (eng::Button* button = b->Get(); button && button->node()->ActiveInHierarchy())
            if (auto* rt = button->node()->GetComponent<eng::RectTransform>()) fn(button->node()->name, rt->ScreenBounds());
}

void Frame(const std::string& name, ProbeValue (*read)(const eng::Camera&, GamePlay&)) {
    eng::Probes::Register("Frame." + name, [read] {
        eng::Camera* cam = eng::Camera::main();
        GamePlay* g = GamePlay::Instance;
        return cam && g ? read(*cam, *g) : ProbeValue{};
    });
}

LevelFrame* FrameOf(const eng::Camera& cam) { return cam.node()->GetComponent<LevelFrame>(); }

}  // namespace

void RegisterLevelFrameProbes() {
    Frame("groundCovered", [](const eng::Camera& cam, GamePlay& g) {
        const eng::Rect row = GroundRow(cam);
        std::string out;
        ForBottomButtons(g, [&](const std::string& name, const eng::Rect& r) {
            if (Overlap(r, row)) out += (out.empty() ? "" : ",") + name;
        });
        return ProbeValue(out);
    });
    Frame("groundClearance", [](const eng::Camera& cam, GamePlay& g) {
        float top = 0;
        ForBottomButtons(g, [&](const std::string&, const eng::Rect& r) { top = std::max(top, r.y + r.height); });
        return ProbeValue(double(GroundRow(cam).y - top));
    });
    Frame("topClearance", [](const eng::Camera& cam, GamePlay& g) {
        eng::Node* title = g.txtTitle.Get();
        auto* rt = title ? title->GetComponent<eng::RectTransform>() : nullptr;
        if (!rt) return ProbeValue{};
        return ProbeValue(double(rt->ScreenBounds().y - cam.WorldToScreenPoint({0, LevelFrame::kTop, 0}).y));
    });
    Frame("sideMargin", [](const eng::Camera& cam, GamePlay&) {
        const eng::Rect play = LevelFrame::ScreenRectOf(
            cam, {LevelFrame::kLeft, LevelFrame::kBottom, LevelFrame::kRight - LevelFrame::kLeft,
                  LevelFrame::kTop - LevelFrame::kBottom});
        const float w = static_cast<float>(eng::Screen::width());
        return ProbeValue(double(std::min(play.x, w - (play.x + play.width))));
    });
    Frame("bandBottom", [](const eng::Camera& cam, GamePlay&) {
        LevelFrame* f = FrameOf(cam);
        return f ? ProbeValue(double(f->BandBottom())) : ProbeValue{};
    });
    Frame("bandTop", [](const eng::Camera& cam, GamePlay&) {
        LevelFrame* f = FrameOf(cam);
        return f ? ProbeValue(double(f->BandTop())) : ProbeValue{};
    });
}
