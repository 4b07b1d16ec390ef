#include <gtest/gtest.h>

#include "game/services/AdsManager.h"
#include "game/services/CrossAdsManager.h"
#include "game/services/RemoteValues.h"
#include "game/services/ServicesManager.h"
#include "sdk/AnalyticsSink.h"
#include "sdk/RemoteConfig.h"
#include "sdk/SdkConfig.h"
#include "tests/unit/services/ServicesFixture.h"

using TALMIRO::RemoteValues;

// Each key by its own rule: whole numbers inside their range, booleans, text; a value
// outside its rule takes the key's default.
TEST(RemoteValues, EachKeyIsReadByItsOwnRule) {
    struct Case {
        const char* key;
        const char* value;
        long long expected;
        bool refused;
    } cases[] = {
        {"adduration", "30", 30, false},
        {"adduration", " 45 ", 45, false},
        {"adduration", "0", 15, true},
        {"adduration", "1000000000", 15, true},
        {"adduration", "-5", 15, true},
        {"adduration", "12.5", 15, true},
        {"adduration", "1e3", 15, true},
        {"adduration", "99999999999999999999", 15, true},
        {"adduration", "", 15, true},
        {"ad_timeout", "120", 120, false},
        {"ad_timeout", "121", 15, true},
        {"banner_refresh_time", "4", 15, true},
        {"backup_network", "1", 1, false},
        {"backup_network", "5", 0, true},
        {"limit_user_close_banner", "0", 0, false},
    };
    for (const Case& c : cases) {
        int refused = 0;
        std::map<std::string, std::string> values{{c.key, c.value}};
        EXPECT_EQ(RemoteValues::WholeNumberOf(values, RemoteValues::Find(c.key), &refused), c.expected)
            << c.key << " = '" << c.value << "'";
        EXPECT_EQ(refused, c.refused ? 1 : 0) << c.key << " = '" << c.value << "'";
    }
    for (auto [text, expected] : {std::pair<const char*, std::optional<bool>>{"true", true}, {"FALSE", false},
                                  {"1", true}, {"0", false}, {"yes", std::nullopt}, {"", std::nullopt}})
        EXPECT_EQ(RemoteValues::ParseBoolean(text), expected) << text;
    int refused = 0;
    EXPECT_EQ(RemoteValues::WholeNumberOf({}, RemoteValues::Find("adduration"), &refused), 15) << "missing: default";
    EXPECT_EQ(refused, 0) << "a missing key is not a refusal";
}

// The document: an object of plain values; anything else is not a document.
TEST(RemoteValues, TheDocumentIsAnObjectOfPlainValues) {
    std::map<std::string, std::string> out;
    std::string why;
    ASSERT_TRUE(sdk::RemoteConfig::ParseDocument(R"({"a": "x", "b": 3, "c": true, "d": 2.5, "e": [1], "f": null})",
                                                 out, why));
    EXPECT_EQ(out["a"], "x");
    EXPECT_EQ(out["b"], "3");
    EXPECT_EQ(out["c"], "true");
    EXPECT_EQ(out["d"], "2.5");
    EXPECT_FALSE(out.count("e")) << "a list is left out";
    EXPECT_FALSE(out.count("f"));
    EXPECT_FALSE(sdk::RemoteConfig::ParseDocument("[1, 2]", out, why));
    EXPECT_FALSE(sdk::RemoteConfig::ParseDocument("{\"a\": ", out, why));
    EXPECT_FALSE(sdk::RemoteConfig::ParseDocument("<html>", out, why));
}

// The cross-promotion list: fields split by '-', entries by ';'. A short entry, a bad
// or repeated id and an address that is not https (plain http on loopback) are left out
// one by one; the good entries around them stay, in order.
TEST(RemoteValues, TheCrossPromotionListKeepsOnlySoundEntries) {
    auto list = TALMIRO::CrossAdsManager::ParseList(
        "3-https://cdn.example/v3.mp4-https://store.example/g3-Hop;"
        "4-https://cdn.example/v4.mp4;"                                   // three fields
        "x-https://cdn.example/vx.mp4-https://store.example/gx-Bad;"      // not a number
        "0-https://cdn.example/v0.mp4-https://store.example/g0-Zero;"     // not a real id
        "3-https://cdn.example/other.mp4-https://store.example/g3b-Dup;"  // id taken
        "5-http://cdn.example/v5.mp4-https://store.example/g5-Plain;"     // plain http off loopback
        "6-https://cdn.example/v6.mp4-intent://x-Intent;"                 // not a web page
        "7-http://127.0.0.1:8000/v7.mp4-http://127.0.0.1:8000/g7-Local-extra;"
        ";;");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (TALMIRO::CrossAdsInfo{3, "https://cdn.example/v3.mp4", "https://store.example/g3", "Hop"}));
    EXPECT_EQ(list[1].id, 7);
    EXPECT_EQ(list[1].gameName, "Local") << "fields after the fourth are ignored";
    EXPECT_TRUE(TALMIRO::CrossAdsManager::ParseList("").empty());
    auto back = TALMIRO::CrossAdsInfo::FromJson(list[0].ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, list[0]);
    EXPECT_FALSE(TALMIRO::CrossAdsInfo::FromJson("{\"id\": \"3\"}"));
    EXPECT_FALSE(TALMIRO::CrossAdsInfo::FromJson("not json"));
}

namespace servicestest {

// Applied one by one: bad values fall back alone, good ones reach AdsManager.
TEST_F(ServicesTest, RemoteValuesReachTheAdvertManagerKeyByKey) {
    Build();
    auto* services = TALMIRO::ServicesManager::Existing();
    auto* ads = TALMIRO::AdsManager::Existing();
    ASSERT_TRUE(services && ads);
    services->ApplyRemoteValues({{"adduration", "0"}, {"ad_timeout", "12"}, {"backup_network", "1"},
                                 {"use_full_collapsible_banner", "true"}, {"banner_refresh_time", "30"},
                                 {"limit_user_close_banner", "lots"}});
    EXPECT_EQ(ads->AdDuration, 15) << "0 is refused: the default";
    EXPECT_EQ(ads->adTimeOut, 12);
    EXPECT_EQ(ads->BackupAdNetwork, TALMIRO::BackupAdNetworkType::Admob);
    EXPECT_TRUE(ads->IsUseFullCollapsibleBanner);
    EXPECT_EQ(RemoteValues::Current().bannerRefreshTime, 30);
    EXPECT_EQ(RemoteValues::Current().limitUserCloseBanner, 1);
    EXPECT_EQ(RemoteValues::Current().refused, 2);
    EXPECT_TRUE(Logged(eng::LogLevel::Warn, "remote value adduration = '0' refused"));
}

// Events wait for the analytics service in order; past the cap the oldest go, with
// one line however many.
TEST_F(ServicesTest, TheAnalyticsStartUpQueueIsCappedAndKeepsItsOrder) {
    Build();
    sdk::SdkConfig::Current().analyticsQueueLimit = 3;  // after the start, which reads the configuration
    auto* services = TALMIRO::ServicesManager::Existing();
    ASSERT_FALSE(services->IsFirebaseInitialized());
    for (const char* e : {"a", "b", "c", "d", "e"}) services->SendEventToFirebase(e);
    EXPECT_EQ(services->QueuedEvents(), 3u);
    EXPECT_EQ(services->DroppedEvents(), 2);
    int dropLines = 0;
    for (auto& [l, m] : lines) dropLines += m.find("the oldest are dropped") != std::string::npos;
    EXPECT_EQ(dropLines, 1);
    Seconds(sdk::SdkConfig::Current().analyticsReadyDelay + 0.1);
    EXPECT_TRUE(services->IsFirebaseInitialized());
    EXPECT_EQ(services->QueuedEvents(), 0u);
    EXPECT_EQ(sdk::AnalyticsSink::Get().Count("a"), 0);
    EXPECT_EQ(sdk::AnalyticsSink::Get().Count("c"), 1);
    EXPECT_EQ(sdk::AnalyticsSink::Get().Count("e"), 1);
    sdk::SdkConfig::Current() = sdk::SdkConfig{};
}

// The first call stores today and answers 0; a stored date a day back answers 1.
TEST_F(ServicesTest, DaysSinceFirstPlayCountFromTheStoredDate) {
    Build();
    auto* services = TALMIRO::ServicesManager::Existing();
    EXPECT_EQ(services->GetDaySinceFirstPlay(), 0);
    EXPECT_FALSE(eng::Prefs::GetString("first_play_date").empty());
    std::time_t yesterday = std::time(nullptr) - 86400;
    std::tm t{};
    localtime_r(&yesterday, &t);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &t);
    eng::Prefs::SetString("first_play_date", buf);
    EXPECT_EQ(services->GetDaySinceFirstPlay(), 1);
    eng::Prefs::SetString("first_play_date", "garbage");
    EXPECT_EQ(services->GetDaySinceFirstPlay(), 0) << "a damaged date starts the count again";
}

}  // namespace servicestest
