// The coin fly: how a payout splits into icons, the balance stored before the first
// icon leaves, the counter changing only on the last landing, real-time flights under a
// paused game, overlapping payouts, and a kill -9 in mid-flight losing nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/ui/Text.h"
#include "game/meta/SectionSettings.h"
#include "game/services/StoreGrants.h"
#include "game/coins/CoinContainer.h"
#include "game/coins/FlyViewManager.h"
#include "game/hud/GameScreens.h"
#include "game/screens/AllScreens.h"
#include "game/coins/ObjFly.h"
#include "game/screens/UIController.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using puzzletest::PlayScene;

namespace {
// Needs the screens to be built first, since the instance is dereferenced unchecked. The helpers
// below go through it and share that condition.
UIController& Ui() { return *UIController::Instance; }
FlyViewManager& Fly() { return *Ui().FlyViewManager.Get(); }
CoinContainer& Counter() { return *Ui().coinContainer.Get(); }
std::string CounterText() { return Counter().CoinText()->text; }
eng::Vec3 From() { return {200, 300, 0}; }

double ValueInFlight(const FlyViewManager& f) { return f.coinFake; }
}  // namespace

// Up to eight coins take one icon each. Above that the count is divided by eight and the last icon
// also carries the remainder: 25 gives 3 for seven icons, which is 21, and 4 for the last.
TEST(CoinFlyRules, APayoutSplitsIntoAtMostEightIconsCarryingAllOfIt) {
    struct Case { int n; std::vector<int> values; };
    const Case cases[] = {
        {0, {}},
        {1, {1}},
        {5, {1, 1, 1, 1, 1}},
        {8, {1, 1, 1, 1, 1, 1, 1, 1}},
        {9, {1, 1, 1, 1, 1, 1, 1, 2}},
        {25, {3, 3, 3, 3, 3, 3, 3, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(FlyViewManager::IconValues(c.n), c.values) << c.n;
}

TEST(CoinFlyRules, OddAndEvenIconsCurveOnDifferentSidesSoABurstFansOut) {
    // Measured from the fan's origin (the screen centre): odd icons bend towards 0.9 of
    // the target's x, even ones towards 0.6 of the sum of the two x values.
    const eng::Vec2 origin{540, 960};
    const eng::Vec2 from = origin + eng::Vec2{-100, -600}, to = origin + eng::Vec2{300, 800};
    // The third argument is the icon's number, and its parity picks the side. Here odd gives 0.9 *
    // 300 = 270 and even gives 0.6 * (-100 + 300) = 120. Both share the height 200 * 2 / 3, about
    // 133.3.
    eng::Vec2 odd = ObjFly::ControlPoint(from, to, 1, origin) - origin;
    eng::Vec2 even = ObjFly::ControlPoint(from, to, 2, origin) - origin;
    EXPECT_FLOAT_EQ(odd.x, 270);
    EXPECT_FLOAT_EQ(even.x, 120);
    EXPECT_FLOAT_EQ(odd.y, (-600 + 800) * 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(even.y, odd.y);
}

class CoinFly : public PlayScene {
protected:
    // The balance is set before the counter is shown, so the label starts at 100, the figure the
    // tests below count from.
    void SetUp() override {
        PlayScene::SetUp();
        SectionSettings::SetCoin(100);
        Counter().Show();
        Frame();
    }
    // Frames until the fly reports done or `limit` seconds pass.
    void UntilLanded(double limit = 3) {
        // Running out of time isn't a failure here. The loop just ends, and the caller's own
        // checks have to notice coins still in the air.
        for (int i = 0; i < limit * 60 && Fly().PayoutsInFlight() > 0; ++i) Frame();
    }
};

TEST_F(CoinFly, IconsLaunchedForOneEightAndNineCoinsAndACappedBigPayout) {
    struct Case { int coins; int icons; double flown; };
    // The last column is the value the icons carry. For 200 coins it is capped at 25, while the
    // balance and the counter still gain the full 200.
    const Case cases[] = {{1, 1, 1}, {8, 8, 8}, {9, 8, 9}, {200, 8, 25}};
    int balance = 100;
    for (const Case& c : cases) {
        Ui().StartFlyViewCoin(From(), c.coins);
        // The whole value counts as in flight at once, before the icons have left one by one.
        EXPECT_DOUBLE_EQ(ValueInFlight(Fly()), c.flown) << c.coins;
        // The eighth icon leaves after 7 * 0.03 = 0.21 s, so 0.3 s covers the launch of all of
        // them.
        Seconds(0.3);  // every icon has left (0.03 s apart), none has landed yet
        EXPECT_EQ(Fly().IconsInFlight(), c.icons) << c.coins;
        UntilLanded();
        EXPECT_EQ(Fly().IconsInFlight(), 0);
        EXPECT_DOUBLE_EQ(ValueInFlight(Fly()), 0);
        balance += c.coins;
        EXPECT_EQ(CounterText(), std::to_string(balance));
        // Lets the half second after a landing run out, so the next payout starts from rest.
        Seconds(0.6);
    }
}

TEST_F(CoinFly, TheBalanceIsStoredAtOnceAndTheCounterChangesOnlyOnTheLastLanding) {
    gc()->SetTotalCoinEarned(0);
    bool completed = false;
    Ui().StartFlyViewCoin(From(), 200, [&] { completed = true; });
    EXPECT_EQ(SectionSettings::Coin(), 300) << "stored when the fly starts";
    EXPECT_EQ(eng::Prefs::GetInt("CoinKey", 0), 300);
    EXPECT_EQ(gc()->TotalCoinEarned(), 200);
    EXPECT_TRUE(Ui().IsFlyingCoin());

    eng::Node* text = Counter().CoinText()->node();
    bool pulsed = false;
    int landedBefore = 0;
    // Called for each icon that lands, so it reaches 8 for this payout.
    Fly().onReceive = [&](double) { ++landedBefore; };
    while (Fly().PayoutsInFlight() > 0) {
        Frame();
        // Asked again after the frame, because the frame that lands the last icon is the one that
        // changes the counter.
        if (Fly().PayoutsInFlight() > 0) {
            EXPECT_EQ(CounterText(), "100") << "after " << landedBefore << " landings";
        }
        pulsed = pulsed || text->LocalScale().x > 1.01f;
        // Ends the loop with a failure if the payout never lands.
        ASSERT_LT(now, 5.0);
    }
    EXPECT_EQ(landedBefore, 8);
    EXPECT_TRUE(pulsed) << "the counter pulses as the icons land";
    EXPECT_EQ(CounterText(), "300");
    EXPECT_TRUE(Ui().IsFlyingCoin()) << "still counts as flying for half a second";
    // The callback waits for the same half second as the flag, not for the last landing.
    EXPECT_FALSE(completed);
    Seconds(0.55);
    EXPECT_FALSE(Ui().IsFlyingCoin());
    EXPECT_TRUE(completed);
    EXPECT_NEAR(text->LocalScale().x, 1.0f, 1e-4f) << "the pulse settles back";
}

TEST_F(CoinFly, FlightsRunOnRealTimeSoTheyLandWhileTheGameIsPaused) {
    eng::Time::SetTimeScale(0);
    bool completed = false;
    Ui().StartFlyViewCoin(From(), 5, [&] { completed = true; });
    // Long enough for the flight and the half second after it. Both must run on real time, or the
    // callback would never come at time scale zero.
    Seconds(1.5);
    EXPECT_TRUE(completed);
    EXPECT_EQ(CounterText(), "105");
    EXPECT_FALSE(Ui().IsFlyingCoin());
}

TEST_F(CoinFly, TwoOverlappingPayoutsBothLandBothPayAndKeepTheFlagUpUntilTheLast) {
    int firstDone = 0, secondDone = 0;
    Ui().StartFlyViewCoin(From(), 50, [&] { ++firstDone; });
    Seconds(0.3);
    Ui().StartFlyViewCoin(From(), 7, [&] { ++secondDone; });
    // Both payouts are stored although neither has landed: 100 + 50 + 7.
    EXPECT_EQ(SectionSettings::Coin(), 157);
    // The first payout lands while the second is still in the air: the counter shows
    // the first one's coins, not the second's yet.
    for (int i = 0; i < 120 && Fly().PayoutsInFlight() == 2; ++i) Frame();
    ASSERT_EQ(Fly().PayoutsInFlight(), 1);
    EXPECT_EQ(CounterText(), "150");
    UntilLanded();
    EXPECT_EQ(CounterText(), "157");
    // Still inside the half second that began with the second landing. The first payout landed
    // earlier, so its own wait is over and its callback has run.
    Seconds(0.4);
    EXPECT_EQ(firstDone, 1);
    EXPECT_TRUE(Ui().IsFlyingCoin()) << "the second flight's half second is not over";
    // Now 0.7 s after the second landing, so the flag drops. Neither callback runs twice.
    Seconds(0.3);
    EXPECT_FALSE(Ui().IsFlyingCoin());
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(CoinFly, AHiddenCounterShowsForTheFlightAndHidesAgainAfterIt) {
    Counter().Hide();
    Ui().StartFlyViewCoin(From(), 3);
    EXPECT_TRUE(Counter().IsShown());
    EXPECT_EQ(CounterText(), "100") << "it shows the balance before the payout while the coins fly";
    UntilLanded();
    Seconds(0.6);
    EXPECT_FALSE(Counter().IsShown());
    // A screen that shows the counter mid-flight keeps it.
    Counter().Hide();
    Ui().StartFlyViewCoin(From(), 3);
    // Showing the counter during the flight takes it over, so the end of the flight no longer
    // hides it.
    Counter().Show();
    UntilLanded();
    Seconds(0.6);
    EXPECT_TRUE(Counter().IsShown());
    EXPECT_EQ(CounterText(), "106");
}

TEST_F(CoinFly, APurchaseShowsAtOnceAndSpendingCountsNoEarnings) {
    gc()->SetTotalCoinEarned(0);
    // The second argument tells whether the label follows at once. A negative change lowers the
    // balance but leaves the earned total alone.
    Ui().OnCoinChanged(-40, true);
    EXPECT_EQ(CounterText(), "60");
    EXPECT_EQ(gc()->TotalCoinEarned(), 0);
    Ui().OnCoinChanged(50, false);
    EXPECT_EQ(CounterText(), "60") << "asked not to show it yet";
    EXPECT_EQ(gc()->TotalCoinEarned(), 50);
    // The stored balance is 100 - 40 + 50, ahead of the label, which still reads 60.
    EXPECT_EQ(SectionSettings::Coin(), 110);
}

// Every door coins come in by counts them as earned: a bought pack as much as free
// coins (the room suggestion of the win popup counts on it).
TEST_F(CoinFly, CoinsBoughtCountAsEarnedLikeEveryOtherPayout) {
    gc()->SetTotalCoinEarned(0);
    Ui().StartFlyViewCoin(From(), 50);  // the coin shop's free coins
    EXPECT_EQ(StoreGrants::Take("gloamreach_coin_500", "tx-earned-1", true).coins, 500);
    Ui().FlyStoredCoins(From(), 500);  // the pack's coins shown arriving, stored already
    UntilLanded();
    EXPECT_EQ(gc()->TotalCoinEarned(), 550);
    EXPECT_EQ(SectionSettings::Coin(), 650);
    EXPECT_EQ(CounterText(), "650");
}

// The process dies by SIGKILL in mid-flight; the store read afterwards holds the payout.
TEST(CoinFlyKill, AKillNineDuringAFlyLosesNoCoins) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("gloam_coinkill_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_TRUE(eng::Prefs::Open(dir));
    SectionSettings::SetCoin(40);
    eng::Prefs::Close();

    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(pipefd[0]);
        if (!eng::Prefs::Open(dir)) _exit(3);
        eng::Scene scene;
        scene.MakeCurrent();
        eng::Screen::Set(540, 960);
        AllScreens::Build(scene);
        double now = 0;
        auto frame = [&] {
            now += 1.0 / 60;
            eng::Time::BeginFrame(1.0 / 60, now);
            scene.Frame();
        };
        frame();
        UIController::Instance->StartFlyViewCoin({100, 100, 0}, 200);
        for (int i = 0; i < 12; ++i) frame();  // icons in the air
        char state = UIController::Instance->FlyViewManager->IconsInFlight() > 0 ? 'f' : 'l';
        if (write(pipefd[1], &state, 1) != 1) _exit(4);
        raise(SIGKILL);
        _exit(5);
    }
    close(pipefd[1]);
    char state = 0;
    ASSERT_EQ(read(pipefd[0], &state, 1), 1);
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(state, 'f') << "the kill came while icons were flying";
    ASSERT_TRUE(eng::Prefs::Open(dir));
    EXPECT_EQ(SectionSettings::Coin(), 240);
    eng::Prefs::Close();
    fs::remove_all(dir);
}
