// A day's gifts are given after its claim is stored, once; a refused claim gives
// nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "game/meta/SectionSettings.h"
#include "game/rewards/DailyCalendar.h"
#include "game/rewards/DailyRewardController.h"
#include "game/rewards/DailyRewardItem.h"
#include "game/screens/UIController.h"
#include "tests/unit/meta/MetaTestSupport.h"
#include "tests/unit/support/SceneFrameTest.h"

namespace {

class DailyRewardClaimTest : public SceneFrameTest {
protected:
    void SetUp() override {
        DailyCalendar::SetClock([this] { return clock; });
        scene.MakeCurrent();
        scene.CreateNode("UI")->AddComponent<UIController>();
        eng::Node* root = scene.CreateNode("Calendar");
        controller = root->AddComponent<DailyRewardController>();
        for (int day = 1; day <= 3; ++day) {
            auto* item = scene.CreateNode("Day" + std::to_string(day), root)->AddComponent<DailyRewardItem>();
            item->day = day;
            item->_hintAmount = day;  // day d gives d hints
            items.push_back(item);
            controller->rewards.push_back(item);
        }
        SectionSettings::SetHint(0);
        Frame();
    }
    void TearDown() override { DailyCalendar::SetClock({}); }

    metatest::StoreScope store{"daily_claim"};
    DateTime clock{2026, 12, 24, 18, 0, 0, DateTimeKind::Local, 60};
    DailyRewardController* controller = nullptr;
    std::vector<DailyRewardItem*> items;
};

TEST_F(DailyRewardClaimTest, ADayGivesOnceAndOnlyAfterItsClaimIsStored) {
    // No check has run: nothing may be claimed, and a tap gives nothing.
    items[0]->ClaimPrize();
    EXPECT_EQ(SectionSettings::Hint(), 0);
    EXPECT_FALSE(eng::Prefs::HasKey(DailyRewardController::LAST_REWARD));

    controller->CheckReward(false);
    ASSERT_TRUE(items[0]->CanClaim());
    items[0]->ClaimPrize();
    EXPECT_EQ(SectionSettings::Hint(), 1);
    EXPECT_EQ(eng::Prefs::GetInt(DailyRewardController::LAST_REWARD), 1);
    EXPECT_EQ(eng::Prefs::GetString(DailyRewardController::LAST_REWARD_TIME), "2026-12-24T00:00:01.0000000");

    // Tapped again, closed with nothing waiting, or asked for the wrong day: nothing more.
    items[0]->ClaimPrize();
    controller->ClaimWhenClose();
    EXPECT_FALSE(controller->ClaimPrize(*items[1]));
    items[1]->ClaimPrize();
    EXPECT_EQ(SectionSettings::Hint(), 1);
    EXPECT_EQ(eng::Prefs::GetInt(DailyRewardController::LAST_REWARD), 1);

    // The next calendar day: closing with day 2 waiting claims it, once.
    clock = DateTime(2026, 12, 25, 0, 0, 1, DateTimeKind::Local, 60);
    controller->CheckReward(false);
    EXPECT_TRUE(controller->AnyClaimable());
    controller->ClaimWhenClose();
    controller->ClaimWhenClose();
    EXPECT_EQ(SectionSettings::Hint(), 3);
    EXPECT_EQ(eng::Prefs::GetInt(DailyRewardController::LAST_REWARD), 2);
    EXPECT_FALSE(controller->AnyClaimable());
}

TEST_F(DailyRewardClaimTest, ResetStartsTheCalendarOver) {
    controller->CheckReward(false);
    items[0]->ClaimPrize();
    controller->Reset();
    controller->CheckReward(false);
    EXPECT_EQ(controller->availableReward, 1);
    EXPECT_TRUE(items[0]->CanClaim());
    EXPECT_DOUBLE_EQ(controller->GetTimeDifference(), 0);  // no stored claim: nothing to wait for
}

}  // namespace
