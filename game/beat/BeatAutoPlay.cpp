/*
 * Turns a list of timed steps into injected pointer input, one step after another in list order.
 * Run looks up the current level afresh for each step, finds the screen points and plays the
 * gesture. Steps should be sorted by time, since one whose time has passed starts at once.
 */
#include "game/beat/BeatAutoPlay.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/beat/BeatItemGameplay.h"
#include "game/beat/BeatItemView.h"
#include "game/beat/GameController.h"
#include "game/beat/GamePlay.h"
#include "game/beat/Level.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(BeatAutoPlay, "VamboMusicBeat.BeatAutoPlay")

void BeatAutoPlay::Reflect(eng::TypeBuilder<BeatAutoPlay>& t) {
    t.Field("level", &BeatAutoPlay::level).Field("openLevel", &BeatAutoPlay::openLevel);
}

std::vector<BeatAutoPlay::Step> BeatAutoPlay::OneByOne(int items, int slots, double gap) {
    std::vector<Step> out;
    // The shorter of the two counts sets the length: 3 items, 2 slots and a gap of 0.5 give item 0
    // to slot 0 at 1.0 s and item 1 to slot 1 at 1.5 s.
    for (int i = 0; i < std::min(items, slots); ++i) out.push_back({1.0 + gap * i, Action::Drop, i, i});
    return out;
}

void BeatAutoPlay::Start() { StartRoutine(Run()); }

namespace {
eng::Vec2 CentreOf(eng::Node* n) {
    auto* rt = n ? n->GetComponent<eng::RectTransform>() : nullptr;
    return rt ? rt->ScreenCenter() : eng::Vec2{};
}
}  // namespace

eng::Routine BeatAutoPlay::Run() {
    if (openLevel) {
        if (GamePlay* g = GamePlay::Instance) g->OnOpen();
        if (GameController* gc = GameController::Instance) gc->LoadLevel(level);
    }
    co_await eng::NextFrame();
    double t = 0;
    for (const Step& s : steps) {
        while (t < s.at) {
            co_await eng::NextFrame();
            t += eng::Time::deltaTime();
        }
        GameController* gc = GameController::Instance;
        Level* lv = gc ? gc->CurrentLevel.Get() : nullptr;
        // Without a level the remaining steps are dropped, yet Done() still turns true, so it
        // means finished, not that every step was played.
        if (!lv) break;
        auto items = lv->BeatItemViews();
        auto slots = lv->BeatItemGameplays();
        // A step with an index out of range is skipped without any input.
        if (s.slot < 0 || s.slot >= static_cast<int>(slots.size())) continue;
        BeatItemGameplay* slot = slots[size_t(s.slot)];
        eng::Vec2 from, to;
        switch (s.action) {
            case Action::Drop:
                if (s.item < 0 || s.item >= static_cast<int>(items.size())) continue;
                from = CentreOf(items[size_t(s.item)]->node());
                to = CentreOf(slot->node());
                break;
            case Action::Remove: from = to = CentreOf(slot->node()->Find("RemoveArea")); break;
            case Action::Mute: from = to = CentreOf(slot->node()->Find("Buttons/MuteButton")); break;
            case Action::Solo: from = to = CentreOf(slot->node()->Find("Buttons/SoloButton")); break;
        }
        // A press, four frames of travel, a release: as a finger would.
        eng::Input::InjectDown(from);
        co_await eng::NextFrame();
        for (int i = 1; i <= 4; ++i) {
            // The moves land at 1/4, 2/4, 3/4 and the whole of the way; for a tap, from equals to
            // and the pointer stays put.
            eng::Input::InjectMove(from + (to - from) * (i / 4.0f));
            co_await eng::NextFrame();
        }
        eng::Input::InjectUp(to);
        co_await eng::NextFrame();
        // The gesture waited 1 + 4 + 1 = 6 frames, counted here at the latest frame's length, so t
        // is an estimate.
        t += 6 * eng::Time::deltaTime();
    }
    done_ = true;
}

}  // namespace VamboMusicBeat
