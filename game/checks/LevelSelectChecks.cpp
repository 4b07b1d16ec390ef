// What scenarios can read about level select:
//
//   "LevelSelect.open"            the screen is showing
//   "LevelSelect.rowAtCentre"     the data index of the row under the middle of the grid
//   "LevelSelect.rowAtBottom"     the row just above the grid's bottom edge
//   "LevelSelect.cell:7"          "passed", "current", "unlocked" or "locked" for a level
//                                 whose cell is on screen; "" when it is not
//   "LevelSelect.scrollPosition"  canvas units the grid is scrolled from its top
//   {"progress_reload": true}     the level lists and the current level are read from the
//                                 store again, as start-up does (after "settings")
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scenario/Probes.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "engine/ui/ListView.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/levelselect/LevelCellView.h"
#include "game/levelselect/LevelRowCellView.h"
#include "game/levelselect/ListLevel.h"

namespace {
using eng::ProbeValue;

eng::ListView* Grid() {
    ListLevel* l = ListLevel::instance;
    return l ? l->scroller.Get() : nullptr;
}

// The data index of the cell covering `pos` canvas units from the content's start.
ProbeValue RowAt(float pos) {
    eng::ListView* g = Grid();
    if (!g) return ProbeValue{};
    for (int i = g->NumberOfCells() - 1; i >= 0; --i)
        if (g->CellStart(i) <= pos) return ProbeValue(double(i));
    return ProbeValue{};
}

LevelCellView* VisibleCell(int level) {
    eng::ListView* g = Grid();
    if (!g) return nullptr;
    for (int i : g->ActiveDataIndices()) {
        eng::Node* v = g->CellViewAt(i);
        auto* row = v ? v->GetComponent<LevelRowCellView>() : nullptr;
        if (!row) continue;
        for (auto& c : row->rowCellViews)
            if (LevelCellView* cell = c.Get(); cell && cell->ID == level && cell->node()->ActiveInHierarchy()) return cell;
    }
    return nullptr;
}
}  // namespace

void RegisterLevelSelectChecks() {
    eng::Probes::Register("LevelSelect.open", [] {
        ListLevel* l = ListLevel::instance;
        return ProbeValue(l && l->IsShow && l->node()->ActiveInHierarchy());
    });
    eng::Probes::Register("LevelSelect.rowAtCentre", [] {
        eng::ListView* g = Grid();
        return g ? RowAt(g->ScrollPosition() + g->ViewportSize() * 0.5f) : ProbeValue{};
    });
    eng::Probes::Register("LevelSelect.rowAtBottom", [] {
        eng::ListView* g = Grid();
        return g ? RowAt(g->ScrollPosition() + g->ViewportSize() - 1) : ProbeValue{};
    });
    eng::Probes::Register("LevelSelect.scrollPosition", [] {
        eng::ListView* g = Grid();
        return g ? ProbeValue(double(g->ScrollPosition())) : ProbeValue{};
    });
    eng::StepRegistry::Add("progress_reload", [](eng::StepContext& c, const nlohmann::json&) {
        // What start-up reads of the levels: the current level (the lists are read from
        // the store wherever they are needed).
        GameController::currentLevelID = SectionSettings::BiggestPlayLevel();
        c.Frame();
        return true;
    });
    eng::Probes::RegisterPrefix("LevelSelect.cell:", [](const std::string& rest) -> std::optional<ProbeValue> {
        int level = 0;
        try {
            level = std::stoi(rest);
        } catch (...) {
            return std::nullopt;
        }
        LevelCellView* c = VisibleCell(level);
        return ProbeValue(std::string(c ? LevelCellView::StateName(c->CurrentState()) : ""));
    });
}
