/*
 * Checks what Bridge, the game's single entry to its services, passes on: event names and log
 * lines, the product catalogue, the pages it opens and cross-promotion. Events are followed to
 * their end, as the tests read back the analytics.jsonl that the sink writes in the fixture's
 * folder. The analytics service needs a moment after Build() before it writes, so the tests either
 * let half a second pass first or check that earlier events are held until then.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "game/services/Bridge.h"
#include "game/services/CrossAdsManager.h"
#include "sdk/AnalyticsSink.h"
#include "tests/unit/services/ServicesFixture.h"

namespace servicestest {
namespace {

using Send = void (*)(Bridge&, bool, int);

// One event sent through Bridge and the two texts it should leave behind: the event's name in the
// analytics log and the line in the game's own log. The lambdas capture nothing, so they fit a
// plain function pointer, and they share one signature although some senders have no use for the
// special flag.
struct EventCase {
    const char* what;
    Send send;
    bool special;
    int level;
    const char* event;
    const char* log;
};

// The levels cover one, two and three digits: 5 becomes 05, 10 stays as it is and 120 is not cut.
// The special flag changes the name itself, so level 3 gives Hint_03 or HintSpecial_03.
TEST_F(ServicesTest, LevelEventsAreNamedWithTwoDigitLevelsAndLandInTheAnalyticsLog) {
    Build();
    Seconds(0.5);  // the analytics service is ready
    const EventCase cases[] = {
        {"load 5", [](Bridge& b, bool, int l) { b.SendEventLoadLevel(l); }, false, 5, "LevelLoaded_05", "Load Level 05"},
        {"load 10", [](Bridge& b, bool, int l) { b.SendEventLoadLevel(l); }, false, 10, "LevelLoaded_10", "Load Level 10"},
        {"load 120", [](Bridge& b, bool, int l) { b.SendEventLoadLevel(l); }, false, 120, "LevelLoaded_120",
         "Load Level 120"},
        {"special hint 3", [](Bridge& b, bool s, int l) { b.SendEventShowHint(s, l); }, true, 3, "HintSpecial_03",
         "Hint Special Level 03"},
        {"hint 3", [](Bridge& b, bool s, int l) { b.SendEventShowHint(s, l); }, false, 3, "Hint_03", "Hint Level 03"},
        {"unlock 9", [](Bridge& b, bool, int l) { b.SendEventUnlockLevelByAd(l); }, false, 9, "UnlockLevelAd_09",
         "Unlock Level Ad 09"},
        {"revive special 1", [](Bridge& b, bool s, int l) { b.SendEventReviveLevel(s, l); }, true, 1,
         "ReviveSpecialLevel_01", "Revive Special Level 01"},
        {"revive 42", [](Bridge& b, bool s, int l) { b.SendEventReviveLevel(s, l); }, false, 42, "ReviveLevel_42",
         "Revive Level 42"},
        {"special 11", [](Bridge& b, bool, int l) { b.SendEventSpecialLevel(l); }, false, 11, "SpecialLevel_11",
         "Special Level 11"},
    };
    Bridge* bridge = Bridge::Instance();
    ASSERT_NE(bridge, nullptr);
    for (const EventCase& c : cases) {
        c.send(*bridge, c.special, c.level);
        // The count is read straight after the send, so with the service ready an event reaches
        // the sink without a frame in between.
        EXPECT_EQ(sdk::AnalyticsSink::Get().Count(c.event), 1) << c.what;
        EXPECT_TRUE(Logged(eng::LogLevel::Info, c.log)) << c.what;
    }
    // One JSON line per event, in the order sent, with a wall-clock time (the messaging
    // service's own lines, of its subscription and push token, aside).
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(in, line);) {
        // parse throws on a line that is not whole JSON, so this also checks that no event is
        // split over lines or run together with another.
        nlohmann::json e = nlohmann::json::parse(line);
        if (e["name"] != "topic_subscribed" && e["name"] != "push_token") events.push_back(e);
    }
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(events.size(), std::size(cases));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]["service"], "firebase");
        EXPECT_EQ(events[i]["name"], cases[i].event);
        // The time counts seconds since 1970. The bound is far above what a clock counting from
        // the start of the game could reach.
        EXPECT_GT(events[i]["t"].get<double>(), 1.7e9);
    }
}

TEST_F(ServicesTest, EventsSentBeforeTheAnalyticsServiceIsReadyAreWrittenInOrderOnceItIs) {
    Build();
    Bridge::Instance()->SendEventToFirebase("Item_Reward_Win");
    Bridge::Instance()->SendEventToFirebase("Buy_Bonus_Pack");
    // Nothing has reached the sink yet: both events are waiting for the service.
    EXPECT_EQ(sdk::AnalyticsSink::Get().Total(), 0);
    Seconds(0.5);
    EXPECT_EQ(sdk::AnalyticsSink::Get().Count("Item_Reward_Win"), 1);
    EXPECT_EQ(sdk::AnalyticsSink::Get().Count("Buy_Bonus_Pack"), 1);
    std::ifstream in(dir / "analytics.jsonl");
    std::string first;
    std::getline(in, first);
    // The first event sent is also the first line of the file, so the waiting events are written
    // out oldest first and ahead of the messaging service's lines.
    EXPECT_EQ(nlohmann::json::parse(first)["name"], "Item_Reward_Win");
}

// The order is compared as well as the contents. The coin packs are consumable and can be bought
// again, while the other three are bought once.
TEST_F(ServicesTest, TheCatalogueListsTheSevenProductsInStoreOrder) {
    Build();
    const std::vector<std::pair<std::string, ProductPurchaseType>> expected = {
        {"gloamreach_noads", ProductPurchaseType::NonConsumable},
        {"gloamreach_bonuspack", ProductPurchaseType::NonConsumable},
        {"gloamreach_optimalchoicepack", ProductPurchaseType::NonConsumable},
        {"gloamreach_coin_500", ProductPurchaseType::Consumable},
        {"gloamreach_coin_1500", ProductPurchaseType::Consumable},
        {"gloamreach_coin_4050", ProductPurchaseType::Consumable},
        {"gloamreach_coin_8500", ProductPurchaseType::Consumable},
    };
    const auto& list = Bridge::Instance()->listProductPurchase;
    // Stops on a wrong length, since the loop below indexes expected by the length of the real
    // list.
    ASSERT_EQ(list.size(), expected.size());
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].productID, expected[i].first);
        EXPECT_EQ(list[i].purchaseType, expected[i].second);
    }
}

TEST_F(ServicesTest, PagesOpenFromTheirSettingsAndTheRatePageCarriesTheAppId) {
    Build();
    Bridge* bridge = Bridge::Instance();
    bridge->OpenRate();
    EXPECT_EQ(Bridge::lastOpenedUrl, "https://play.google.com/store/apps/details?id=com.gloamreach.game");
    // The address is set after Build(), so the page has to read its setting when it is opened and
    // not keep a copy from start-up.
    bridge->privacyPolicyUrl = "https://example.org/privacy";
    bridge->PrivacyPolicy();
    EXPECT_EQ(Bridge::lastOpenedUrl, "https://example.org/privacy");
    bridge->termsOfServiceUrl = "https://example.org/terms";
    bridge->TermsOfService();
    EXPECT_EQ(Bridge::lastOpenedUrl, "https://example.org/terms");
}

TEST_F(ServicesTest, CrossPromotionTakesTheContainersPictureAwayAndScalesIt) {
    Build();
    eng::Node* container = scene.CreateNode("CrossAdsHolder");
    // The container starts with a picture, so finding none afterwards shows that ShowCrossAds took
    // it away.
    container->AddComponent<eng::Image>();
    Bridge::Instance()->ShowCrossAds(container, 0.8f, 1.5f);
    // A frame is run before looking, so the check does not depend on the picture going within the
    // call itself.
    Frame();
    EXPECT_EQ(container->GetComponent<eng::Image>(), nullptr);
    EXPECT_FLOAT_EQ(container->LocalScale().x, 0.8f);
    // x and z are both checked, as the one factor applies to more than the flat axes.
    EXPECT_FLOAT_EQ(container->LocalScale().z, 0.8f);
    EXPECT_EQ(TALMIRO::CrossAdsManager::Existing()->showRequests, 1);
}

}  // namespace
}  // namespace servicestest
