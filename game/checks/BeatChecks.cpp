// Scenario support for the beat mode: "Beat.*" probes (the level, its items and slots,
// the loop cycle on the audio clock, the alert) and a "beat_drop" step that drags a
// tray item onto a slot through the pointer, as a finger would.
//
//   {"beat_drop": {"item": 0, "slot": 2}}
//   {"assert": ["Beat.placed == 1", "Beat.looping == true", "Beat.item0.heard == true"]}
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scenario/Probes.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/beat/AlertShowAdsPopup.h"
#include "game/beat/BeatItemGameplay.h"
#include "game/beat/BeatItemView.h"
#include "game/beat/GameController.h"
#include "game/beat/GamePlay.h"
#include "game/beat/Level.h"
#include "game/beat/ListLevel.h"
#include "game/checks/RegisterGameChecks.h"

namespace {

using namespace VamboMusicBeat;
using eng::ProbeValue;

// Looked up again on each call, so probes registered once follow level changes; null without a
// controller or a loaded level.
Level* CurrentLevel() { return GameController::Instance ? GameController::Instance->CurrentLevel.Get() : nullptr; }

// Empty for a null node or one without a RectTransform, which lets DropStep report a failure
// instead of pressing at a made-up point.
std::optional<eng::Vec2> CentreOf(eng::Node* n) {
    auto* rt = n ? n->GetComponent<eng::RectTransform>() : nullptr;
    if (!rt) return std::nullopt;
    // Layouts are brought up to date before the centre is read, so that a change made earlier in
    // the same frame does not leave an old position in the result.
    if (eng::Scene* s = n->GetScene()) eng::Canvas::UpdateAllLayouts(*s);
    return rt->ScreenCenter();
}

bool DropStep(eng::StepContext& c, const nlohmann::json& step) {
    const auto& v = step["beat_drop"];
    // Both keys must be present and be integers before they are read below; 1.5 or "1" fails the
    // step with the usage text.
    if (!v.is_object() || !v.contains("item") || !v.contains("slot") || !v["item"].is_number_integer() ||
        !v["slot"].is_number_integer())
        return c.Fail("beat_drop needs {\"item\": N, \"slot\": M}");
    Level* level = CurrentLevel();
    if (!level) return c.Fail("beat_drop: no beat level is loaded");
    const auto items = level->BeatItemViews();
    const auto slots = level->BeatItemGameplays();
    const int i = v["item"].get<int>(), s = v["slot"].get<int>();
    // Indices count from 0 in the order the level returns its lists: with six items, 5 is the last
    // valid one and 6 fails. The signed values are tested for being negative before they are cast
    // to size_t.
    if (i < 0 || i >= static_cast<int>(items.size()) || s < 0 || s >= static_cast<int>(slots.size()))
        return c.Fail("beat_drop: item " + std::to_string(i) + " or slot " + std::to_string(s) + " is not in the level");
    // Both centres are worked out before the press, so the drag's end point is the slot's place as
    // it was before the item moved.
    auto from = CentreOf(items[size_t(i)]->node());
    auto to = CentreOf(slots[size_t(s)]->node());
    if (!from || !to) return c.Fail("beat_drop: the item or the slot has no place on screen");
    // The chain stops at the first pointer action that fails, and that result becomes the step's
    // own.
    return c.PointerDown(*from) && c.PointerGlide(*to, 0.1) && c.PointerUp();
}

}  // namespace

// The probes differ in what they give when their object is absent. State, listShowing, screenOpen
// and the per-item probes give an empty value, while the others fall back to 0 or false, so an
// assertion on those cannot tell "nothing there" from a real 0 or false.
void RegisterBeatChecks() {
    eng::StepRegistry::Add("beat_drop", DropStep);
    eng::Probes::Register("Beat.state", [] {
        GameController* gc = GameController::Instance;
        return gc ? ProbeValue(static_cast<double>(gc->State())) : ProbeValue{};
    });
    eng::Probes::Register("Beat.listShowing", [] {
        return ListLevel::Instance ? ProbeValue(ListLevel::Instance->showing) : ProbeValue{};
    });
    eng::Probes::Register("Beat.screenOpen", [] {
        return GamePlay::Instance ? ProbeValue(GamePlay::Instance->IsOpen()) : ProbeValue{};
    });
    eng::Probes::Register("Beat.level", [] {
        GameController* gc = GameController::Instance;
        // 0 stands for no controller or no loaded level, even if CurrentLevelID still holds a
        // number.
        return gc && gc->CurrentLevel.Get() ? ProbeValue(static_cast<double>(gc->CurrentLevelID)) : ProbeValue(0.0);
    });
    eng::Probes::Register("Beat.levels", [] { return ProbeValue(static_cast<double>(GameController::TotalLevel())); });
    eng::Probes::Register("Beat.placed", [] {
        Level* l = CurrentLevel();
        return ProbeValue(static_cast<double>(l ? l->CountPlaced() : 0));
    });
    eng::Probes::Register("Beat.looping", [] {
        return ProbeValue(GamePlay::Instance && GamePlay::Instance->IsReloading());
    });
    eng::Probes::Register("Beat.cycles", [] {
        return ProbeValue(static_cast<double>(GamePlay::Instance ? GamePlay::Instance->Cycles() : 0));
    });
    eng::Probes::Register("Beat.ringFill", [] {
        return ProbeValue(static_cast<double>(GamePlay::Instance ? GamePlay::Instance->RingFill() : 0));
    });
    eng::Probes::Register("Beat.solo", [] {
        Level* l = CurrentLevel();
        BeatItemView* v = l ? l->CurrentAloneItem.Get() : nullptr;
        // Gives the ID of the item playing alone, not its tray index; 0 when there is no level or
        // no such item.
        return ProbeValue(static_cast<double>(v ? v->BeatData.ID : 0));
    });
    eng::Probes::Register("Beat.alertOpen", [] {
        return ProbeValue(AlertShowAdsPopup::Instance && AlertShowAdsPopup::Instance->IsOpen());
    });
    eng::Probes::Register("Beat.dragging", [] {
        Level* l = CurrentLevel();
        return ProbeValue(l && l->IsDragging());
    });
    // Per tray item (0..7): placed, muted, heard (its loop is up), locked.
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value because the probes run long after this loop has ended.
        // The item is fetched anew on each read, and a level with fewer than eight items gives
        // null for the rest: with six, item6 and item7 read as empty.
        auto item = [i]() -> BeatItemView* {
            Level* l = CurrentLevel();
            if (!l) return nullptr;
            auto items = l->BeatItemViews();
            return i < static_cast<int>(items.size()) ? items[size_t(i)] : nullptr;
        };
        const std::string p = "Beat.item" + std::to_string(i) + ".";
        eng::Probes::Register(p + "placed", [item] { auto* v = item(); return v ? ProbeValue(v->IsEnable()) : ProbeValue{}; });
        eng::Probes::Register(p + "muted", [item] { auto* v = item(); return v ? ProbeValue(v->IsMuted()) : ProbeValue{}; });
        eng::Probes::Register(p + "heard", [item] {
            auto* v = item();
            // Both conditions must hold: a volume of exactly 1 and RaiseHeard() true. A placed
            // item can therefore still read false here.
            return v ? ProbeValue(v->BeatData.Volume() == 1 && v->BeatData.RaiseHeard()) : ProbeValue{};
        });
        eng::Probes::Register(p + "locked", [item] { auto* v = item(); return v ? ProbeValue(!v->IsUnlock()) : ProbeValue{}; });
    }
}
