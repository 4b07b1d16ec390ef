#pragma once
// The daily reward calendar's state: which day may be claimed now and which was
// claimed last, kept in two keys of the settings store ("LastReward", the day, and
// "LastRewardTime", 00:00:01 of the day it was claimed). The rules live in
// DailyCalendar; this component reads and writes the store and refreshes the cells.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/meta/DateTime.h"
#include "game/meta/Wallet.h"

class DailyRewardItem;

class DailyRewardController : public eng::Component {
    GLOAM_COMPONENT(DailyRewardController)
public:
    static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
    static constexpr const char* LAST_REWARD = "LastReward";
    static constexpr float kUpdateSeconds = 3.0f;

    DateTime lastRewardTime;
    int availableReward = 0;
    int lastReward = 0;
    std::vector<eng::Ref<DailyRewardItem>> rewards;  // in day order
    float timeToShow = 0;

    static void Reflect(eng::TypeBuilder<DailyRewardController>& t);
    static std::string GetLastRewardTimeKey() { return LAST_REWARD_TIME; }
    static std::string GetLastRewardKey() { return LAST_REWARD; }

    void Awake() override;

    void CheckReward(bool isRunOnUpdate);
    // Records today's claim of `item`'s day together with its gift, in one store
    // transaction. False, with nothing recorded or given, when the day may not be claimed
    // now (also when another copy of the game claimed it meanwhile).
    bool ClaimPrize(const DailyRewardItem& item, const Wallet::Grant& gift = {});
    // Told "claiming" before a claim is stored and "claimed" after (tooling stops the
    // game there for real).
    static inline std::function<void(const std::string& stage)> onStage;
    // Claims the day still waiting (the popup is closing).
    void ClaimWhenClose();
    bool AnyClaimable() const;
    DailyRewardItem* GetReward(int day) const;
    // Seconds until 24 hours after the last claim's stamp (negative once passed; 0
    // before the first claim), on the local calendar.
    double GetTimeDifference() const;
    // Forgets the calendar: the next check offers day 1.
    void Reset();

private:
    void RefreshItems();
    void AdoptItems();
};
