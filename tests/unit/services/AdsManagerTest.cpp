/*
 * Drives AdsManager through the test networks, whose outcomes are scripted in SdkConfig, and steps
 * the scene's clock to let adverts load, play and close. A test builds the services, then scripts
 * the outcomes, then lets time pass, since adverts are loaded ahead of the request that shows
 * them. Much of it concerns the interval between full-screen adverts, which is AdDuration seconds
 * counted from LastTimeShowFullScreenAd; the tests move that time back instead of waiting. The
 * rest covers rewards, the no-ads purchase, retries after failed loads, the choice between
 * networks and the held game clock.
 */
#include <thread>

#include "game/services/AdsManager.h"
#include "game/services/Bridge.h"
#include "game/services/AdNetworkAdapter.h"
#include "game/services/VendorAdsBackup.h"
#include "sdk/BannerStrip.h"
#include "sdk/SdkConfig.h"
#include "sdk/TestAdNetwork.h"
#include "tests/unit/services/ServicesFixture.h"

namespace servicestest {
namespace {

using TALMIRO::AdsManager;

class AdsTest : public ServicesTest {
protected:
    AdsManager* ads() { return AdsManager::Existing(); }
    // Sets the shared settings that the test networks read, and shortens the countdown to 0.5 s so
    // that a full-screen advert is over within the time the tests let pass.
    void Script(sdk::AdOutcome rewarded, sdk::AdOutcome interstitial) {
        sdk::SdkConfig::Current().rewarded = rewarded;
        sdk::SdkConfig::Current().interstitial = interstitial;
        sdk::SdkConfig::Current().watchSeconds = 0.5;
    }
};

TEST_F(AdsTest, ARewardedAdvertPaysOnceOnTheMainThreadAndOnlyWhenWatchedToTheEnd) {
    struct Case {
        sdk::AdOutcome outcome;
        int completions;
        const char* shown;
    };
    for (const Case& c : {Case{sdk::AdOutcome::Completed, 1, "completed"}, Case{sdk::AdOutcome::Closed, 0, "closed"},
                          Case{sdk::AdOutcome::NoFill, 0, "none"}}) {
        SCOPED_TRACE(sdk::ToText(c.outcome));
        // Each outcome gets newly built services, so an advert loaded under the last outcome can't
        // be shown under this one.
        scene.Clear();
        Build();
        Script(c.outcome, sdk::AdOutcome::NoFill);
        Seconds(1.5);
        EXPECT_EQ(ads()->IsRewardedAdReady(), c.outcome != sdk::AdOutcome::NoFill);
        int completions = 0;
        bool onMainThread = true;
        const auto main = std::this_thread::get_id();
        Bridge::Instance()->ShowRewardedAd([&] {
            ++completions;
            // The result is carried along, so one call on another thread is remembered even if a
            // later one is on the main thread.
            onMainThread = onMainThread && std::this_thread::get_id() == main;
        });
        // 0.25 s is half of the scripted countdown, so even the advert that completes must not
        // have paid yet.
        Seconds(0.25);
        EXPECT_EQ(completions, 0);  // not before the countdown has run out
        Seconds(2);
        EXPECT_EQ(completions, c.completions);
        EXPECT_TRUE(onMainThread);
        EXPECT_EQ(sdk::TestAdNetwork::LastOutcome(), c.shown);
        EXPECT_FALSE(ads()->IsShowingFullScreenAd());
    }
}

TEST_F(AdsTest, InterstitialsWaitForTheIntervalUnlessToldToIgnoreIt) {
    Build();
    Script(sdk::AdOutcome::NoFill, sdk::AdOutcome::Completed);
    EXPECT_FLOAT_EQ(ads()->AdDuration, 15) << "paced from the start, before remote configuration answers";
    Seconds(1.5);
    EXPECT_FALSE(ads()->IsInterstitialAdReady()) << "loaded, but the interval since start-up has not passed";
    // With an interval of 15 s, a show 20 s ago lets the next one through and a show 10 s ago does
    // not.
    ads()->LastTimeShowFullScreenAd = eng::Time::unscaledTime() - 20;
    ASSERT_TRUE(ads()->IsInterstitialAdReady());
    ads()->LastTimeShowFullScreenAd = eng::Time::unscaledTime() - 10;
    // Kept to prove that a refused request leaves the time alone. If it restarted the interval,
    // frequent requests would put the next advert off for good.
    float last = ads()->LastTimeShowFullScreenAd;
    EXPECT_FALSE(ads()->IsInterstitialAdReady());
    Bridge::Instance()->ShowInterstitialAd(false);
    Frame(2);
    EXPECT_EQ(ads()->interstitialsShown, 0);
    EXPECT_FLOAT_EQ(ads()->LastTimeShowFullScreenAd, last);

    // The same moment, 10 s into the 15, but with the interval ignored: the advert shows, is
    // counted, and starts the interval anew.
    Bridge::Instance()->ShowInterstitialAd(true);
    Frame(2);
    EXPECT_EQ(ads()->interstitialsShown, 1);
    EXPECT_NEAR(ads()->LastTimeShowFullScreenAd, eng::Time::unscaledTime(), 0.05);
    Seconds(1.5);
    EXPECT_FALSE(ads()->IsShowingFullScreenAd());
}

TEST_F(AdsTest, AnIntervalThatHasPassedRestartsEvenWhenNoNetworkCanShow) {
    Build();
    Script(sdk::AdOutcome::NoFill, sdk::AdOutcome::NoFill);
    Seconds(1);
    ads()->AdDuration = 5;
    // 6 s have passed of an interval of 5, so the request gets through the pacing and fails for
    // want of an advert. The time restarts all the same, while the count of shown interstitials
    // stays at 0.
    ads()->LastTimeShowFullScreenAd = eng::Time::unscaledTime() - 6;
    ads()->ShowInterstitialAd(false);
    Frame();
    EXPECT_EQ(ads()->interstitialsShown, 0);
    EXPECT_NEAR(ads()->LastTimeShowFullScreenAd, eng::Time::unscaledTime(), 0.05);
    EXPECT_TRUE(Logged(eng::LogLevel::Info, "Interstitial Ad is not ready"));
}

TEST_F(AdsTest, NoAdsStopsInterstitialsAndBannersButNotRewardedAdverts) {
    Build();
    Script(sdk::AdOutcome::Completed, sdk::AdOutcome::Completed);
    // Banners are switched on here so that the strip really shows first; otherwise its absence
    // after SetNoAds would prove nothing.
    sdk::SdkConfig::Current().banners = true;
    Bridge::Instance()->ShowNormalBannerAd();
    Seconds(1.5);
    EXPECT_TRUE(sdk::BannerStrip::IsShowing(sdk::StripKind::Banner));
    Bridge::Instance()->SetNoAds();
    // No frame is run in between, so SetNoAds itself has to take the strip down. It also writes
    // the pref checked next.
    EXPECT_FALSE(sdk::BannerStrip::IsShowing(sdk::StripKind::Banner));
    EXPECT_EQ(eng::Prefs::GetInt("IsNoAds"), 1);
    // Ignoring the interval does not get round the no-ads setting.
    Bridge::Instance()->ShowInterstitialAd(true);
    Bridge::Instance()->ShowCollabsibleBannerAd();
    Frame(2);
    EXPECT_EQ(ads()->interstitialsShown, 0);
    EXPECT_FALSE(sdk::BannerStrip::IsShowing(sdk::StripKind::Banner));
    int completions = 0;
    Bridge::Instance()->ShowRewardedAd([&] { ++completions; });
    Seconds(1.5);
    EXPECT_EQ(completions, 1);
}

TEST_F(AdsTest, OnlyTheTwoKnownBackupOrdersAreTaken) {
    Build();
    ads()->SetBackupNetwork(1);
    EXPECT_EQ(ads()->BackupAdNetwork, TALMIRO::BackupAdNetworkType::Admob);
    // 2 and -1 are ignored rather than reset to some default, so the order set by the 1 above
    // still stands.
    ads()->SetBackupNetwork(2);
    ads()->SetBackupNetwork(-1);
    EXPECT_EQ(ads()->BackupAdNetwork, TALMIRO::BackupAdNetworkType::Admob);
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterGrowingDelays) {
    sdk::SdkConfig::Current().failLoads = 2;
    Build();
    Script(sdk::AdOutcome::Completed, sdk::AdOutcome::NoFill);
    sdk::SdkConfig::Current().failLoads = 2;
    // The checks fall at 1.2, 3.8, 6.8 and 8.8 s. The second try comes 2 s after the first failure
    // and fails too; the third comes 4 s after that, which is later than 6.8 s and before 8.8 s. A
    // constant delay of 2 s would have the advert ready too early, at the third check.
    Seconds(1.2);  // first load failed: again in 2 s
    EXPECT_FALSE(ads()->IsRewardedAdReady());
    Seconds(2.6);  // second failed: again in 4 s
    EXPECT_FALSE(ads()->IsRewardedAdReady());
    Seconds(3);
    EXPECT_FALSE(ads()->IsRewardedAdReady());
    Seconds(2);
    EXPECT_TRUE(ads()->IsRewardedAdReady());
}

}  // namespace
}  // namespace servicestest

namespace servicestest {
namespace {

class AdsIntervalTest : public AdsTest {
protected:
    // Every network fills; the interval is long, and it last restarted 100 s ago.
    // `only`: that network alone fills.
    void Ready(const std::string& only = "") {
        // The fills are set after Build and before the clock runs, so the loads during the 1.5 s
        // already see them. The time is set back last, which leaves the 60 s interval long past
        // when a test begins.
        Build();
        for (const std::string& k : sdk::SdkConfig::NetworkKeys())
            if (!only.empty()) sdk::SdkConfig::Current().networks[k].fill = k == only;
        Script(sdk::AdOutcome::Completed, sdk::AdOutcome::Completed);
        sdk::SdkConfig::Current().appOpen = sdk::AdOutcome::Completed;
        Seconds(1.5);
        ads()->AdDuration = 60;
        ads()->LastTimeShowFullScreenAd = AdsManager::Now() - 100;
    }
    // Two seconds leave room for the frames run since, and lie well below the 100 s that Ready()
    // sets and the 10 s used by the paced-out case.
    bool Restarted() const { return AdsManager::Now() - AdsManager::Existing()->LastTimeShowFullScreenAd < 2; }
};

TEST_F(AdsIntervalTest, WhatRestartsTheIntervalAndWhatDoesNot) {
    struct Case {
        const char* what;
        std::function<void(AdsManager&)> act;
        bool restarts;
    };
    const std::vector<Case> cases = {
        {"an interstitial that passes the interval", [](AdsManager& a) { a.ShowInterstitialAd(false); }, true},
        {"an interstitial ignoring it", [](AdsManager& a) { a.ShowInterstitialAd(true); }, true},
        {"a rewarded request", [](AdsManager& a) { a.ShowRewardedAd(nullptr); }, true},
        {"a rewarded request with nothing to show",
         [](AdsManager& a) {
             // The outcome is switched after Ready() has let the adverts load, so it is the
             // request itself that meets a network with nothing to show.
             sdk::SdkConfig::Current().rewarded = sdk::AdOutcome::NoFill;
             a.ShowRewardedAd(nullptr);
         },
         true},
        {"the vendor network starting to show", [](AdsManager& a) { a.vendorAds->ShowInterstitialAd(); }, true},
        {"an app-open advert", [](AdsManager& a) { a.ShowAppOpenAd(true); }, false},
        {"a banner", [](AdsManager& a) { a.ShowCollabsibleBannerAd(); }, false},
        {"an interstitial paced out", [](AdsManager& a) {
             // 10 s of the 60 have passed, so the request is refused. Restarted() must then still
             // see the 10 s.
             a.LastTimeShowFullScreenAd = AdsManager::Now() - 10;
             a.ShowInterstitialAd(false);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.Clear();
        Ready();
        c.act(*ads());
        Frame(2);
        EXPECT_EQ(Restarted(), c.restarts);
    }
}

TEST_F(AdsIntervalTest, TheCloseOfAFullScreenAdvertOnAnyNetworkRestartsIt) {
    for (const char* only : {"max", "ironSource", "admob", "vendor"}) {
        SCOPED_TRACE(only);
        scene.Clear();
        Ready(only);
        // The interval is ignored, so what decides is which network can fill, and that is the one
        // named.
        ads()->ShowInterstitialAd(true);
        Frame(2);
        ASSERT_TRUE(ads()->IsShowingFullScreenAd());
        // The show has already restarted the interval, so the time is set back once more. A
        // restart seen after the next second can then only come from the close.
        ads()->LastTimeShowFullScreenAd = AdsManager::Now() - 100;  // as if the show were long ago
        Seconds(1);
        EXPECT_FALSE(ads()->IsShowingFullScreenAd());
        EXPECT_TRUE(Restarted());
        EXPECT_EQ(sdk::TestAdNetwork::ShownBy(only), 1);
    }
}

TEST(AdRetry, TheDelayGrowsFromTwoSecondsToAMinuteAndStaysThere) {
    // The delay is 2 to the power of the failure count, held at 64 from the sixth on: one failure
    // gives 2 s, two give 4 s. Index 0 is the value before a failure.
    const float expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
    for (int c = 0; c < 9; ++c) EXPECT_FLOAT_EQ(TALMIRO::AdNetworkAdapter::RetryDelay(c), expected[c]) << c;
}

TEST_F(AdsTest, OnEqualRevenuesTheNetworkAddedLaterWins) {
    Build();
    Script(sdk::AdOutcome::Completed, sdk::AdOutcome::Completed);
    Seconds(1.5);
    // The revenues are equal, so the order of the list decides, and the second test turns it round
    // to show that it is not the name. LastNetwork() reports display names, which differ from the
    // keys used in the list.
    ads()->InterstitialAdCollection = {{"max", {3000, 0}}, {"ironSource", {3000, 0}}};
    ads()->ShowInterstitialAd(true);
    Frame(2);
    EXPECT_EQ(sdk::TestAdNetwork::LastNetwork(), "IronSource");
    // The first advert has to finish and the networks load again before the second request.
    Seconds(1.5);
    ads()->InterstitialAdCollection = {{"ironSource", {3000, 0}}, {"max", {3000, 0}}};
    ads()->ShowInterstitialAd(true);
    Frame(2);
    EXPECT_EQ(sdk::TestAdNetwork::LastNetwork(), "MAX");
}

TEST_F(AdsTest, TheGameClockIsHeldUnderAFullScreenAdvertAndAPopupsTimeScaleSurvives) {
    Build();
    Script(sdk::AdOutcome::Completed, sdk::AdOutcome::Completed);
    Seconds(1.5);
    eng::Time::SetTimeScale(0);  // a modal popup is open
    // The callback runs when the advert has been watched to its end, while the clock may still be
    // held, and sets the scale as a closing popup would.
    ads()->ShowRewardedAd([] { eng::Time::SetTimeScale(1); });  // the reward closes it
    Frame(2);
    EXPECT_TRUE(eng::Time::held());
    const double before = eng::Time::timeAsDouble();
    Seconds(0.2);
    EXPECT_DOUBLE_EQ(eng::Time::timeAsDouble(), before);
    Seconds(1.5);
    EXPECT_FALSE(eng::Time::held());
    // The hold is kept apart from the time scale. Saving the scale at the show and putting it back
    // at the close would bring back the 0 and leave the game frozen.
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1) << "what the popup set under the advert stays";
}

}  // namespace
}  // namespace servicestest
