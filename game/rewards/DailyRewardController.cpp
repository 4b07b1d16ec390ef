/*
 * Holds which day is available and which was claimed last, and keeps the cells in step with both.
 * CheckReward loads the two numbers from the store through DailyCalendar, and RefreshItems has the
 * cells copy them. ClaimPrize tests the numbers in memory first, then again from the store inside
 * the wallet's transaction, and updates memory only after that succeeds. Whoever changes
 * availableReward or lastReward must call RefreshItems afterwards, because the cells decide
 * CanClaim from their own copies.
 */
#include "game/rewards/DailyRewardController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Prefs.h"
#include "game/meta/Wallet.h"
#include "game/rewards/DailyCalendar.h"
#include "game/rewards/DailyRewardItem.h"

GLOAM_DEFINE_COMPONENT(DailyRewardController)

void DailyRewardController::Reflect(eng::TypeBuilder<DailyRewardController>& t) {
    t.Field("rewards", &DailyRewardController::rewards);
}

void DailyRewardController::Awake() { AdoptItems(); }

// The place in the list decides the day: rewards[2] becomes day 3 whatever its field said. This
// keeps days unique, so at most one cell can match availableReward. An empty slot still uses up
// its number.
void DailyRewardController::AdoptItems() {
    eng::Ref<DailyRewardController> self(this);
    for (size_t i = 0; i < rewards.size(); ++i) {
        DailyRewardItem* item = rewards[i].Get();
        if (!item) continue;
        item->controller = self;
        if (item->day != int(i) + 1) {
            eng::Log::Warn("daily") << "reward cell " << i << " says day " << item->day << "; it is day " << i + 1
                                       << " of the calendar";
            item->day = int(i) + 1;
        }
    }
}

// With true it works only once kUpdateSeconds have added up, so it can be called every frame. With
// false it checks at once and also restarts that wait.
void DailyRewardController::CheckReward(bool isRunOnUpdate) {
    if (isRunOnUpdate) {
        timeToShow += eng::Time::deltaTime();
        if (timeToShow < kUpdateSeconds) return;
    }
    timeToShow = 0;
    AdoptItems();
    const std::string stored = eng::Prefs::GetString(LAST_REWARD_TIME, "");
    const int storedLast = eng::Prefs::GetInt(LAST_REWARD, 0);
    const DateTime now = DailyCalendar::Now();
    DailyCalendar::Check c = DailyCalendar::Evaluate(stored, storedLast, int(rewards.size()), now);
    if (!c.problem.empty()) eng::Log::Warn("daily") << c.problem;
    if (!c.firstLaunch) {
        // A stamp that cannot be parsed leaves lastRewardTime as it was.
        if (auto t = DateTime::ParseRoundTrip(stored)) lastRewardTime = *t;
        eng::Log::Info("daily") << " Last claim was " << static_cast<long long>(c.hours) << " hours ago.";
    }
    availableReward = c.availableReward;
    lastReward = c.lastReward;
    if (availableReward != lastReward)
        eng::Log::Info("daily") << " Available Reward " << availableReward << " Last Reward " << lastReward;
    RefreshItems();
}

bool DailyRewardController::ClaimPrize(const DailyRewardItem& item, const Wallet::Grant& gift) {
    // With day 3 available and day 2 claimed last, only the cell of day 3 passes. Once lastReward
    // is 3 as well, nothing is left to claim.
    if (availableReward <= 0 || availableReward == lastReward || item.day != availableReward) {
        eng::Log::Error("daily") << "Error! The player is trying to claim the same reward twice.";
        return false;
    }
    if (onStage) onStage("claiming");
    // One reading of the clock serves both the stamp and the second check, so midnight passing in
    // between cannot split them over two days.
    const DateTime now = DailyCalendar::Now();
    const DateTime stamp = DailyCalendar::ClaimStamp(now);
    const int days = int(rewards.size());
    // The claim, its time and its gifts are one transaction, and whether the day may be
    // claimed is asked again inside it: the last check may be seconds old, and another
    // copy of the game on the same data folder may have claimed the day since.
    auto within = [&](Wallet::Grant&) {
        // Reads the keys afresh instead of using the fields. Returning false leaves both keys
        // unwritten.
        DailyCalendar::Check c = DailyCalendar::Evaluate(eng::Prefs::GetString(LAST_REWARD_TIME, ""),
                                                         eng::Prefs::GetInt(LAST_REWARD, 0), days, now);
        if (c.availableReward <= 0 || c.availableReward == c.lastReward || c.availableReward != item.day) return false;
        eng::Prefs::SetString(LAST_REWARD_TIME, stamp.ToRoundTrip());
        eng::Prefs::SetInt(LAST_REWARD, c.availableReward);
        return true;
    };
    if (Wallet::Pay(gift, within) == Wallet::Result::Refused) {
        eng::Log::Warn("daily") << "day " << item.day << " was claimed already (by another copy of the game?); nothing is given";
        // Memory is out of step with the store here, so it is reloaded and the cells show the
        // claim made elsewhere.
        CheckReward(false);
        return false;
    }
    eng::Log::Info("daily") << " Reward [" << item.Describe() << "] Claimed!";
    if (onStage) onStage("claimed");
    // availableReward stays as it is; being equal to lastReward is what marks the day as claimed.
    lastRewardTime = stamp;
    lastReward = item.day;
    RefreshItems();
    return true;
}

void DailyRewardController::ClaimWhenClose() {
    for (auto& r : rewards)
        if (DailyRewardItem* item = r.Get(); item && item->CanClaim()) item->ClaimPrizeWhenClose();
}

bool DailyRewardController::AnyClaimable() const {
    for (const auto& r : rewards)
        if (const DailyRewardItem* item = r.Get(); item && item->CanClaim()) return true;
    return false;
}

// Days count from 1: day 7 is rewards[6]. Day 0 or a day past the end gives null, as does an empty
// slot.
DailyRewardItem* DailyRewardController::GetReward(int day) const {
    if (day < 1 || day > int(rewards.size())) return nullptr;
    return rewards[size_t(day - 1)].Get();
}

// Works from the stored stamp. With a stamp of 00:00:01 and a local time of 18:00:00 the same day,
// 64799 s have passed and 86400 - 64799 = 21601 s remain, which the popup shows as 06:00:01.
double DailyRewardController::GetTimeDifference() const {
    const std::string stored = eng::Prefs::GetString(LAST_REWARD_TIME, "");
    auto last = DateTime::ParseRoundTrip(stored);
    if (!last) return 0;
    const double since = double(DailyCalendar::LocalWallTicks(DailyCalendar::Now()) -
                                DailyCalendar::LocalWallTicks(*last)) /
                         double(DateTime::kTicksPerSecond);
    // A stamp further ahead than the calendar believes (see DailyCalendar::Evaluate)
    // counts as a day ago: the gift is waiting, there is nothing to count down.
    if (since < -DailyCalendar::kMostHoursAhead * 3600.0) return -1;
    return 24.0 * 3600.0 - since;
}

// Clears the store only; the fields and the cells keep their old numbers until the next
// CheckReward.
void DailyRewardController::Reset() {
    eng::Prefs::DeleteKey(LAST_REWARD_TIME);
    eng::Prefs::DeleteKey(LAST_REWARD);
}

void DailyRewardController::RefreshItems() {
    for (auto& r : rewards)
        if (DailyRewardItem* item = r.Get()) item->UpdateUI();
}
