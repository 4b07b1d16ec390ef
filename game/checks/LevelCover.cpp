#include "game/checks/LevelCover.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/hud/GamePlay.h"
#include "game/objects/Trap.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LevelFrame.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/PlayerController.h"
#include "game/results/WinPopup.h"
#include "game/screens/UIController.h"
#include "game/shop/UnlockRandomItem.h"
#include "sdk/BannerStrip.h"

namespace {

struct Box {
    std::string name;
    eng::Rect rect;
};

float Area(const eng::Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

float OverlapArea(const eng::Rect& a, const eng::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// Everything on the HUD a finger or an eye meets: the bars' buttons, the random offer
// at the right edge, and the advert strip along the bottom.
std::vector<Box> Covers(GamePlay& hud) {
    std::vector<Box> out;
    auto add = [&](eng::Node* n) {
        if (!n || !n->ActiveInHierarchy()) return;
        if (auto* rt = n->GetComponent<eng::RectTransform>()) out.push_back({n->name, rt->ScreenBounds()});
    };
    for (const eng::Ref<eng::Button>* b : {&hud.replayButton, &hud.hintButton, &hud.powerButton, &hud.skipButton,
                                           &hud.selectLevelButton, &hud.shopButton, &hud.normalLevelButton})
        if (eng::Button* button = b->Get()) add(button->node());
    add(hud.removeAdsButton.Get());
    if (UnlockRandomItem* offer = hud._unlockRandomItem.Get()) add(offer->node());
    if (const float top = sdk::BannerStrip::TopEdgePixels(sdk::StripKind::Banner); top > 0)
        out.push_back({"banner", {0, 0, static_cast<float>(eng::Screen::width()), top}});
    return out;
}

// The level's objects the player must see or reach, with their boxes on the screen.
std::vector<Box> Targets(Level& level, const eng::Camera& cam) {
    std::vector<Box> out;
    auto add = [&](const std::string& name, eng::Node* n, bool ownOnly) {
        eng::Rect world;
        if (n && n->ActiveInHierarchy() && LevelFrame::DrawnBox(n, ownOnly, world))
            out.push_back({name, LevelFrame::ScreenRectOf(cam, world)});
    };
    for (const eng::Ref<Node>& r : level.listNodes)
        if (Node* peg = r.Get())
            add(std::string(peg->nodeType == NodeType::Finish ? "golden peg " : "peg ") + std::to_string(peg->nodeId),
                peg->node(), true);
    for (const eng::Ref<Items>& r : level.items)
        if (Items* item = r.Get()) add("item " + item->node()->name, item->node(), false);
    for (const eng::Ref<Trap>& r : level.traps)
        if (Trap* trap = r.Get()) {
            const char* kind = eng::EnumNames<TrapType>::ToName(static_cast<int>(trap->trapType));
            add(std::string("trap ") + (kind ? kind : trap->node()->name), trap->node(), false);
        }
    add("the finish pad", level.finishPos.Get(), true);
    return out;
}

// On the win popup: the cheer's card and the celebrating character, against the
// adverts (the medium rectangle, the native strip, the banner) and the card of buttons;
// the character against the cheer's card too.
void WinBoxes(WinPopup& win, const eng::Camera& cam, std::vector<Box>& targets, std::vector<Box>& covers) {
    auto boxOf = [](eng::Node* n, std::vector<Box>& out) {
        if (!n || !n->ActiveInHierarchy()) return;
        if (auto* rt = n->GetComponent<eng::RectTransform>()) out.push_back({n->name, rt->ScreenBounds()});
    };
    eng::Node* panel = win.node()->Find("Panel");
    boxOf(panel, targets);
    if (GameController* gc = GameController::Instance)
        if (Level* level = gc->currentLevel())
            if (PlayerController* p = level->player.Get()) {
                eng::Rect world;
                if (LevelFrame::DrawnBox(p->node(), false, world))
                    targets.push_back({"the character", LevelFrame::ScreenRectOf(cam, world)});
            }
    if (eng::Scene* scene = eng::Scene::Current())
        for (sdk::BannerStrip* s : scene->FindObjectsOfType<sdk::BannerStrip>())
            if (s->kind == sdk::StripKind::MRec && !s->collapsed) boxOf(s->node(), covers);
    boxOf(win.nativeAd.Get(), covers);
    boxOf(win.node()->Find("Buttons"), covers);
    if (const float top = sdk::BannerStrip::TopEdgePixels(sdk::StripKind::Banner); top > 0)
        covers.push_back({"banner", {0, 0, static_cast<float>(eng::Screen::width()), top}});
    boxOf(panel, covers);  // the card does not cover itself: only the character is checked against it
}

// What the collecting form of the step found, for the level check to report.
std::vector<std::string> gCollected;

bool CheckCoverStep(eng::StepContext& c, const nlohmann::json& step) {
    if (step["check_cover"] != true) return c.Fail("write the step as {\"check_cover\": true}");
    const std::vector<LevelCover::Covered> found = LevelCover::Find();
    if (found.empty()) return true;
    // {"check_cover": true, "collect": "9:16"}: noted under that name, and the run goes on.
    if (auto at = step.find("collect"); at != step.end() && at->is_string()) {
        gCollected.push_back(at->get<std::string>() + ": " + LevelCover::Describe(found));
        return true;
    }
    return c.Fail("covered by the HUD: " + LevelCover::Describe(found));
}

}  // namespace

std::vector<LevelCover::Covered> LevelCover::Find() {
    std::vector<Covered> out;
    GameController* gc = GameController::Instance;
    Level* level = gc ? gc->currentLevel() : nullptr;
    eng::Camera* cam = eng::Camera::main();
    if (UIController* ui = UIController::Instance)
        if (WinPopup* win = ui->winPopup.Get(); win && cam && win->IsOpen()) {
            std::vector<Box> targets, covers;
            WinBoxes(*win, *cam, targets, covers);
            for (const Box& t : targets) {
                const float area = Area(t.rect);
                if (!(area > 0)) continue;
                for (const Box& b : covers) {
                    if (b.name == t.name) continue;
                    const float f = OverlapArea(t.rect, b.rect) / area;
                    if (f >= kCoveredFraction) out.push_back({t.name, b.name, f});
                }
            }
            return out;
        }
    GamePlay* hud = GamePlay::Instance;
    if (!level || !cam || !hud || !hud->node()->ActiveInHierarchy()) return out;
    const std::vector<Box> covers = Covers(*hud);
    // A special level's camera follows the character: what lies beyond the free band
    // between the bars is only scrolled out of view, and comes into it as the follow
    // brings it; only what the band shows counts.
    float bandBottom = 0, bandTop = 0;
    if (GameController::IsPlaySpecialLevel)
        if (auto* frame = cam->node()->GetComponent<LevelFrame>(); frame && frame->BandTop() > frame->BandBottom()) {
            bandBottom = frame->BandBottom();
            bandTop = frame->BandTop();
        }
    for (Box t : Targets(*level, *cam)) {
        if (bandTop > bandBottom) {
            const float y0 = std::max(t.rect.y, bandBottom), y1 = std::min(t.rect.y + t.rect.height, bandTop);
            t.rect.y = y0;
            t.rect.height = y1 - y0;
        }
        const float area = Area(t.rect);
        if (!(area > 0)) continue;
        for (const Box& b : covers) {
            const float f = OverlapArea(t.rect, b.rect) / area;
            if (f >= kCoveredFraction) out.push_back({t.name, b.name, f});
        }
    }
    return out;
}

std::string LevelCover::Describe(const std::vector<Covered>& list) {
    std::string out;
    for (const Covered& c : list) {
        char pct[16];
        std::snprintf(pct, sizeof pct, "%d%%", static_cast<int>(c.fraction * 100 + 0.5f));
        out += (out.empty() ? "" : ", ") + c.object + " under " + c.by + " (" + pct + ")";
    }
    return out;
}

std::vector<std::string> LevelCover::TakeCollected() { return std::exchange(gCollected, {}); }

void RegisterLevelCover() { eng::StepRegistry::Add("check_cover", CheckCoverStep, {"collect"}); }
