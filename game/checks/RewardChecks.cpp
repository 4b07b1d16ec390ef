// Scenario support for the reward screens: the daily calendar's clock and store, the
// wheel's weights, and probes of the calendar, the wheel, the rating request and the
// settings panel of level select.
//
//   {"daily": {"now": "2026-12-24T23:59:00"}}   the calendar's clock reads this local time
//                                               from now on (this game only), standing still
//   {"daily": {"advance": 60}}                  the calendar's clock moves on by 60 seconds
//   {"daily": {"lastReward": 3, "lastRewardTime": "2026-12-23T00:00:01.0000000"}}
//                                               writes the stored pair ("" deletes the time)
//   {"daily": {"check": true}}                  the calendar checks again, as the title screen does
//   {"daily": {"claim": true}}                  claims the day the last check offered, as closing does
//   {"daily": {"claimedToday": true}}           today's day is already taken (by the calendar's
//                                               clock), so the title screen does not open it
//   {"wheel": {"weights": [0, 0, 0, 1]}}        the wheel's section weights
//
// Probes: Daily.open, Daily.available, Daily.last, Daily.claimable, Daily.notification,
// Daily.footer, Daily.skin.<day>; Spin.open, Spin.spinning, Spin.section, Spin.spins,
// Spin.prize, Spin.angle, Spin.underPointer, Spin.weights, Spin.offer; Rate.open,
// Rate.stars, Rate.dim; SettingsPanel.showing, SettingsPanel.animating;
// Sound.effectsMuted.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/platform/Prefs.h"
#include "engine/scenario/Probes.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/meta/SoundManager.h"
#include "game/rewards/DailyCalendar.h"
#include "game/rewards/DailyPopup.h"
#include "game/rewards/DailyRewardController.h"
#include "game/rewards/DailyRewardItem.h"
#include "game/levelselect/ListLevel.h"
#include "game/rewards/LuckySpin.h"
#include "game/menu/PopupSetting.h"
#include "game/results/RateController.h"
#include "game/results/RatePopup.h"
#include "game/screens/UIController.h"
#include "game/rewards/WheelSections.h"

namespace {
using eng::ProbeValue;
using json = nlohmann::json;

// The scenario's clock: a reading that stands still until a step moves it, and only
// for the game it was set in.
struct FakeClock {
    // Ties the time to one UIController. Once that object is gone or another one is current, the
    // reading is ignored.
    eng::Ref<UIController> owner;
    DateTime now;
};
// Shared by the installed clock and DailyStep. The clock lambda reads it at each call, so
// "advance" takes effect without installing the clock again.
FakeClock gClock;

void InstallClock() {
    DailyCalendar::SetClock([] {
        // Both tests are needed: with no owner and no UIController, two nulls would compare equal
        // and the unset time would be returned.
        if (!gClock.owner.Get() || gClock.owner.Get() != UIController::Instance) return DateTime::Now();
        return gClock.now;
    });
}

// "2026-12-24T23:59:00" (local, no offset), or the full round-trip form.
std::optional<DateTime> ReadTime(const std::string& text) {
    // The full form is tried first. "2026-12-24T23:59:00" has exactly 19 characters, so text of
    // that length gets a seven-digit fraction appended and is parsed again; other lengths are
    // refused.
    if (auto t = DateTime::ParseRoundTrip(text)) return t;
    if (text.size() == 19) return DateTime::ParseRoundTrip(text + ".0000000");
    return std::nullopt;
}

// Null when the UI, the daily popup or its reward controller is missing.
DailyRewardController* Calendar() {
    UIController* ui = UIController::Instance;
    DailyPopup* d = ui ? ui->dailyPopup.Get() : nullptr;
    return d ? d->dailyRewardController.Get() : nullptr;
}

bool DailyStep(eng::StepContext& c, const json& step) {
    const json& v = step["daily"];
    if (!v.is_object())
        return c.Fail("\"daily\" takes an object: now, advance, lastReward, lastRewardTime, claimedToday, check, claim");
    static const char* kOrder[] = {"now", "advance", "lastReward", "lastRewardTime", "claimedToday", "check", "claim"};
    for (auto it = v.begin(); it != v.end(); ++it)
        if (std::find(std::begin(kOrder), std::end(kOrder), it.key()) == std::end(kOrder))
            return c.Fail("\"daily\" does not know \"" + it.key() + "\"");
    // In this order whatever order the file gives: the clock, the store, then the check.
    for (const char* k : kOrder) {
        if (!v.contains(k)) continue;
        const std::string key = k;
        const json& val = v[key];
        if (key == "now") {
            auto t = val.is_string() ? ReadTime(val.get<std::string>()) : std::nullopt;
            if (!t) return c.Fail("\"now\" must be a local time like \"2026-12-24T23:59:00\"");
            gClock.owner = UIController::Instance;
            gClock.now = *t;
            InstallClock();
        } else if (key == "advance") {
            if (!val.is_number()) return c.Fail("\"advance\" is a number of seconds");
            if (!gClock.owner.Get()) return c.Fail("set the clock with \"now\" before moving it");
            gClock.now = gClock.now.AddSeconds(val.get<double>());
        } else if (key == "lastReward") {
            if (!val.is_number_integer()) return c.Fail("\"lastReward\" is a whole number");
            eng::Prefs::SetInt(DailyRewardController::LAST_REWARD, val.get<int>());
        } else if (key == "lastRewardTime") {
            if (!val.is_string()) return c.Fail("\"lastRewardTime\" is text (\"\" deletes it)");
            if (val.get<std::string>().empty()) eng::Prefs::DeleteKey(DailyRewardController::LAST_REWARD_TIME);
            else eng::Prefs::SetString(DailyRewardController::LAST_REWARD_TIME, val.get<std::string>());
        } else if (key == "claimedToday") {
            if (!val.is_boolean()) return c.Fail("\"claimedToday\" is true or false");
            if (val.get<bool>()) {
                InstallClock();
                if (eng::Prefs::GetInt(DailyRewardController::LAST_REWARD, 0) < 1)
                    eng::Prefs::SetInt(DailyRewardController::LAST_REWARD, 1);
                eng::Prefs::SetString(DailyRewardController::LAST_REWARD_TIME,
                                      DailyCalendar::Now().Date().AddSeconds(1).ToRoundTrip());
            }
        } else if (key == "check") {
            UIController* ui = UIController::Instance;
            DailyPopup* d = ui ? ui->dailyPopup.Get() : nullptr;
            if (!d) return c.Fail("this game has no daily popup");
            d->CheckReward();
        } else if (key == "claim") {
            // Claims what the last check offered, as closing the popup does, without
            // checking again first: the claim must hold on its own.
            UIController* ui = UIController::Instance;
            DailyPopup* d = ui ? ui->dailyPopup.Get() : nullptr;
            DailyRewardController* ctl = d ? d->dailyRewardController.Get() : nullptr;
            if (!ctl) return c.Fail("this game has no daily calendar");
            if (val != true) return c.Fail("write it as {\"daily\": {\"claim\": true}}");
            ctl->ClaimWhenClose();
        }
    }
    c.Frame();
    return true;
}

bool WheelStep(eng::StepContext& c, const json& step) {
    const json& v = step["wheel"];
    UIController* ui = UIController::Instance;
    LuckySpin* spin = ui ? ui->luckySpin.Get() : nullptr;
    if (!spin) return c.Fail("this game has no lucky spin");
    if (!v.is_object() || !v.contains("weights") || !v["weights"].is_array())
        return c.Fail("write it as {\"wheel\": {\"weights\": [0.25, 0.25, 0.25, 0.25]}}");
    // The given weights replace the whole list, so none of the earlier ones remain behind a
    // shorter list.
    spin->probabilities.clear();
    for (const json& w : v["weights"]) {
        if (!w.is_number()) return c.Fail("wheel weights are numbers");
        spin->probabilities.push_back(w.get<float>());
    }
    c.Frame();
    return true;
}

// Looks the popup up at each read, and gives null without a UIController or daily popup. Readers
// that need the reward controller check it themselves.
template <class F> void Daily(const std::string& name, F read) {
    eng::Probes::Register("Daily." + name, [read] {
        UIController* ui = UIController::Instance;
        DailyPopup* d = ui ? ui->dailyPopup.Get() : nullptr;
        return d ? read(*d) : ProbeValue{};
    });
}

// The wheel's counterpart of Daily: the reader runs only with a live LuckySpin.
template <class F> void Spin(const std::string& name, F read) {
    eng::Probes::Register("Spin." + name, [read] {
        UIController* ui = UIController::Instance;
        LuckySpin* s = ui ? ui->luckySpin.Get() : nullptr;
        return s ? read(*s) : ProbeValue{};
    });
}

// Goes through RateController rather than the UIController, unlike the other popups here; null
// when the controller or its popup is missing.
RatePopup* Rate() {
    RateController* rc = RateController::Existing();
    return rc ? rc->ratePopup.Get() : nullptr;
}

// The panel is searched for below the level list's node at each read, so nothing needs to hold a
// reference to it.
PopupSetting* SettingsPanel() {
    UIController* ui = UIController::Instance;
    ListLevel* l = ui ? ui->listLevel.Get() : nullptr;
    return l ? l->node()->GetComponentInChildren<PopupSetting>(true) : nullptr;
}

// Brings the rotation into one turn from 0 up to 360. The remainder keeps the sign of its input,
// so 725 gives 5, while -90 stays -90 and needs the added turn to become 270. A missing wheel
// reads 0.
float WheelAngle(LuckySpin& s) {
    eng::Node* w = s.wheel.Get();
    if (!w) return 0;
    float a = std::fmod(w->LocalRotation(), 360.0f);
    return a < 0 ? a + 360.0f : a;
}
}  // namespace

void RegisterRewardChecks() {
    eng::StepRegistry::Add("daily", DailyStep);
    eng::StepRegistry::Add("wheel", WheelStep);

    Daily("open", [](DailyPopup& d) { return ProbeValue(d.IsOpen()); });
    Daily("available", [](DailyPopup& d) {
        auto* c = d.dailyRewardController.Get();
        // The popup can exist without its reward controller; that reads null, so it is not
        // mistaken for a count of 0.
        return c ? ProbeValue(double(c->availableReward)) : ProbeValue{};
    });
    Daily("last", [](DailyPopup& d) {
        auto* c = d.dailyRewardController.Get();
        return c ? ProbeValue(double(c->lastReward)) : ProbeValue{};
    });
    Daily("claimable", [](DailyPopup& d) { return ProbeValue(d.RewardNoti()); });
    Daily("notification", [](DailyPopup& d) {
        eng::Node* n = d._btnNotification.Get();
        // Looks at the node's own active flag and not at its parents, so the mark can read true
        // while the screen around it is hidden. A missing node reads false.
        return ProbeValue(n && n->ActiveSelf());
    });
    Daily("footer", [](DailyPopup& d) { return ProbeValue(d.FooterText()); });
    // The rest of the name is the day: "Daily.skin.7" asks for reward 7, and text that is not a
    // number becomes 0. No calendar or no such reward gives nullopt, whereas a reward whose skin
    // type has no name reads as empty text.
    eng::Probes::RegisterPrefix("Daily.skin.", [](const std::string& day) -> std::optional<ProbeValue> {
        DailyRewardController* c = Calendar();
        DailyRewardItem* item = c ? c->GetReward(std::atoi(day.c_str())) : nullptr;
        if (!item) return std::nullopt;
        const char* n = eng::EnumNames<SkinType>::ToName(int(item->skinType));
        return ProbeValue(std::string(n ? n : ""));
    });

    Spin("open", [](LuckySpin& s) { return ProbeValue(s.IsOpen()); });
    Spin("spinning", [](LuckySpin& s) { return ProbeValue(s.isSpinning); });
    Spin("section", [](LuckySpin& s) { return ProbeValue(double(s.selectedSection)); });
    Spin("spins", [](LuckySpin& s) { return ProbeValue(double(s.Spins())); });
    Spin("prize", [](LuckySpin& s) { return ProbeValue(s.LastPrize()); });
    Spin("angle", [](LuckySpin& s) { return ProbeValue(double(WheelAngle(s))); });
    // Uses the same reduced angle as Spin.angle, so the two probes agree about where the wheel
    // stands even after many turns.
    Spin("underPointer", [](LuckySpin& s) {
        return ProbeValue(double(WheelSections::SectionAt(WheelAngle(s), s.anglePerSection)));
    });
    // Joins the weights into one text that a scenario can compare whole. The %g format drops
    // trailing zeros, so weights 0, 0, 0 and 1 read "0,0,0,1" without spaces.
    Spin("weights", [](LuckySpin& s) {
        std::string out;
        for (float w : s.Weights()) {
            if (!out.empty()) out += ",";
            char buf[32];
            std::snprintf(buf, sizeof buf, "%g", double(w));
            out += buf;
        }
        return ProbeValue(out);
    });
    Spin("offer", [](LuckySpin& s) { return ProbeValue(double(s.currentItemType)); });

    eng::Probes::Register("Rate.open", [] {
        RatePopup* r = Rate();
        // No popup counts as not open, so this reads false where Rate.stars reads null.
        return ProbeValue(r && r->IsOpen());
    });
    eng::Probes::Register("Rate.stars", [] {
        RatePopup* r = Rate();
        return r ? ProbeValue(double(r->Stars())) : ProbeValue{};
    });
    eng::Probes::Register("Rate.dim", [] {
        UIController* ui = UIController::Instance;
        eng::CanvasGroup* g = ui ? ui->panelPopup.Get() : nullptr;
        // Reads the active flag of the node that carries the panel's CanvasGroup, not the group's
        // alpha.
        return ProbeValue(g && g->node()->ActiveSelf());
    });
    eng::Probes::Register("SettingsPanel.showing", [] {
        PopupSetting* p = SettingsPanel();
        return p ? ProbeValue(p->settingGroupShowing) : ProbeValue{};
    });
    eng::Probes::Register("SettingsPanel.animating", [] {
        PopupSetting* p = SettingsPanel();
        return p ? ProbeValue(p->isPlaySettingAnim) : ProbeValue{};
    });
    eng::Probes::Register("Sound.effectsMuted", [] {
        SoundManager* s = SoundManager::Existing();
        eng::AudioSource* fx = s ? s->audioSource.Get() : nullptr;
        // Null when there is no sound manager or effects source, so false always means a source
        // that is not muted.
        return fx ? ProbeValue(fx->mute) : ProbeValue{};
    });
}
