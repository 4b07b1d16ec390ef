// The beat level's rules through the real drag: where a drop lands, when loops start
// and join, solo and mute, sound off, the advert alert, level loading, unlock keys.
#include "engine/platform/Platform.h"
#include "game/beat/AlertShowAdsPopup.h"
#include "game/beat/ListLevel.h"
#include "game/beat/ObjectPoolManager.h"
#include "game/meta/SectionSettings.h"
#include "tests/unit/beat/BeatSceneFixture.h"

namespace beattest {
namespace {

using BeatLevel = BeatScene;

// Three refusals are tried: a release over nothing, one over a taken slot and one of a locked
// item. The tray positions are recorded before the first drag and compared exactly, so items 0 and
// 1 have to return to their own spots, not merely near them.
TEST_F(BeatLevel, DropsLandOnlyOnAnEmptySlotAndTheItemGoesBackToTheTray) {
    Open(1);
    const eng::Vec2 home = Centre(Item(0).node());
    auto anchored = [&](int i) { return Item(i).node()->GetComponent<eng::RectTransform>()->anchoredPosition; };
    const eng::Vec2 homeAt = anchored(0), homeAt1 = anchored(1);
    // Between the singers and the tray, over nothing that takes a drop.
    const eng::Vec2 slotC = Centre(Slot(3).node());
    DragPoints(home, slotC + (home - slotC) * 0.634f);
    ASSERT_FALSE(L().IsDragging());
    EXPECT_EQ(anchored(0), homeAt) << "back in the tray";
    EXPECT_FALSE(Item(0).IsEnable());
    EXPECT_FALSE(SoundManager::Existing()->LevelLoopGroup().Valid()) << "nothing placed, nothing plays";
    Drop(0, 0);
    ASSERT_TRUE(Item(0).IsEnable());
    EXPECT_EQ(Slot(0).BeatItemView.Get(), &Item(0));
    Drop(1, 0);  // onto the taken slot
    EXPECT_FALSE(Item(1).IsEnable());
    EXPECT_EQ(Slot(0).BeatItemView.Get(), &Item(0)) << "an occupied slot keeps its item";
    EXPECT_EQ(anchored(0), homeAt);
    EXPECT_EQ(anchored(1), homeAt1) << "a refused drop goes back too";
    // A locked item does not drag; an advert opens it.
    ASSERT_FALSE(Item(5).IsUnlock());
    // Slot 1 is still empty here, so the lock is the only thing left to refuse this drop.
    Drop(5, 1);
    EXPECT_FALSE(Item(5).IsEnable());
}

TEST_F(BeatLevel, TheFirstDropStartsTheLoopsAndTheSecondJoinsAtTheBoundary) {
    Open(1);
    Drop(0, 0);
    const eng::LoopGroup g = Group();
    ASSERT_TRUE(Mixer().GroupValid(g));
    EXPECT_EQ(Item(0).BeatData.Volume(), 1.0f);
    EXPECT_EQ(Item(0).BeatData.PendingRaiseAt(), 0u) << "the first is heard at once";
    EXPECT_TRUE(GamePlay::Instance->IsReloading());
    StepSeconds(1.0);
    Drop(2, 1);
    const uint64_t at = Item(2).BeatData.PendingRaiseAt();
    // The second drop comes about one second into the first cycle, so the next boundary is exactly
    // one cycle after the group's start.
    EXPECT_EQ(at, Mixer().GroupStart(g) + uint64_t(GamePlay::kCycleFrames)) << "heard from the next 4 s boundary";
    EXPECT_NE(Slot(1).skeletonGraphic->CurrentAnimationName(0), "sing") << "its singer waits for its sound";
    // 1.0 s and 3.2 s plus the few frames of the drag come to a little over 4 s: past the first
    // boundary and well short of the second, hence the one cycle counted below.
    StepSeconds(3.2);
    EXPECT_EQ(Slot(1).skeletonGraphic->CurrentAnimationName(0), "sing");
    EXPECT_EQ(GamePlay::Instance->Cycles(), 1);
    // Taking every item off stops the loops.
    Tap(Slot(0).node()->Find("RemoveArea"));
    // One of two items is gone; the loops must outlast it and stop only when the last one leaves.
    EXPECT_TRUE(GamePlay::Instance->IsReloading());
    Tap(Slot(1).node()->Find("RemoveArea"));
    EXPECT_FALSE(GamePlay::Instance->IsReloading());
    EXPECT_FALSE(Mixer().GroupValid(g));
}

// Item and slot numbers differ here: slots 0, 1 and 2 hold items 0, 2 and 3, so solo(1) isolates
// item 2. The steps build on each other, and the later expectations depend on the mute flags that
// earlier taps left behind.
TEST_F(BeatLevel, SoloAndUnmuteFollowTheirRules) {
    Open(1);
    Drop(0, 0);
    Drop(2, 1);
    Drop(3, 2);
    auto solo = [&](int slot) { Tap(Slot(slot).node()->Find("Buttons/SoloButton")); };
    auto mute = [&](int slot) { Tap(Slot(slot).node()->Find("Buttons/MuteButton")); };
    solo(1);
    EXPECT_EQ(L().CurrentAloneItem.Get(), &Item(2));
    EXPECT_TRUE(Item(0).IsMuted());
    EXPECT_TRUE(Item(3).IsMuted());
    EXPECT_FALSE(Item(2).IsMuted());
    Drop(4, 3);
    EXPECT_TRUE(Item(4).IsMuted()) << "dropped during a solo: starts muted";
    mute(0);  // unmuting another item ends the solo; what it muted stays muted
    EXPECT_EQ(L().CurrentAloneItem.Get(), nullptr);
    EXPECT_FALSE(Item(0).IsMuted());
    EXPECT_TRUE(Item(3).IsMuted());
    solo(1);
    // The first tap solos item 2 afresh and the second releases it. Releasing this way also clears
    // the mutes on items 3 and 4 that outlived the earlier solo.
    solo(1);  // again, while heard: everything comes back
    EXPECT_EQ(L().CurrentAloneItem.Get(), nullptr);
    for (int i : {0, 2, 3, 4}) EXPECT_FALSE(Item(i).IsMuted()) << i;
    // Removing the solo item ends the solo, so the next drop is heard.
    solo(2);
    ASSERT_EQ(L().CurrentAloneItem.Get(), &Item(3));
    Tap(Slot(2).node()->Find("RemoveArea"));
    EXPECT_EQ(L().CurrentAloneItem.Get(), nullptr);
    Drop(6, 4);
    EXPECT_FALSE(Item(6).IsMuted()) << "no solo left to mute it";
    // Item 0 was muted again by solo(2), and removing the solo item did not unmute it, so its
    // singer is still drawn faded.
    EXPECT_NEAR(Slot(0).skeletonGraphic->Alpha(), BeatItemGameplay::kMutedAlpha, 1e-6) << "solo muted it";
}

TEST_F(BeatLevel, WithSoundOffItemsStaySilentButSingersStillSing) {
    SectionSettings::SetSoundEnable(false);
    Open(2);
    Drop(0, 0);
    Drop(1, 1);
    // Longer than one 4 s cycle, so the boundary the second item waits for has passed and both
    // singers have had their cue, while both volumes stay at zero.
    StepSeconds(4.1);
    EXPECT_EQ(Item(0).BeatData.Volume(), 0.0f);
    EXPECT_EQ(Item(1).BeatData.Volume(), 0.0f);
    EXPECT_EQ(Slot(0).skeletonGraphic->CurrentAnimationName(0), "sing");
    EXPECT_EQ(Slot(1).skeletonGraphic->CurrentAnimationName(0), "sing");
    Tap(Slot(1).node()->Find("Buttons/MuteButton"));
    EXPECT_EQ(Slot(1).skeletonGraphic->CurrentAnimationName(0), "mute") << "a muted singer shows it";
}

TEST_F(BeatLevel, TheAlertBlocksNewDragsAndDropsTheOneHeld) {
    Open(1);
    // Leaves the finger down over slot 0 with item 0 held, so the alert opens in mid-drag.
    DragPoints(Centre(Item(0).node()), Centre(Slot(0).node()), false);
    ASSERT_TRUE(L().IsDragging());
    AlertShowAdsPopup::Instance->OnOpen();
    EXPECT_FALSE(L().IsDragging());
    EXPECT_TRUE(Item(0).IsEnable()) << "dropped where the finger was, as if released";
    // The injected finger is still down after the alert has ended the drag; it is lifted here so
    // that the next drag begins with a fresh press.
    eng::Input::InjectUp(Centre(Slot(0).node()));
    Step();
    DragPoints(Centre(Item(1).node()), Centre(Slot(1).node()));
    EXPECT_FALSE(Item(1).IsEnable()) << "no drag starts while the alert shows";
}

// The countdown shows four texts for about a second each, 3 down to 0, and the request follows the
// last. At 60 frames a second that is 240 frames; the loop allows two more and ends early once the
// alert closes.
TEST_F(BeatLevel, TheAlertCountsDownThenAsksForTheInterstitial) {
    Open(1);
    const int before = Bridge::interstitialRequests;
    AlertShowAdsPopup& alert = *AlertShowAdsPopup::Instance;
    alert.OnOpen();
    std::vector<std::string> shown;
    for (int f = 0; f < 4 * 60 + 2 && alert.IsOpen(); ++f) {
        // Read before the frame runs, so the text set by opening is caught too.
        const std::string t = alert._showAdsText->text;
        if (shown.empty() || shown.back() != t) shown.push_back(t);
        if (f < 4 * 60 - 1) {
            EXPECT_EQ(Bridge::interstitialRequests, before) << "frame " << f;
        }
        Step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Show ADS after 3s", "Show ADS after 2s", "Show ADS after 1s",
                                               "Show ADS after 0s"}));
    EXPECT_FALSE(alert.IsOpen());
    EXPECT_EQ(Bridge::interstitialRequests, before + 1);
}

TEST_F(BeatLevel, NoAlertOnceAdvertsAreRemoved) {
    SectionSettings::SetRemoveAds(true);
    Open(1);
    GamePlay::Instance->_countdownShowAds = 1e6f;
    StepSeconds(2);
    EXPECT_FALSE(AlertShowAdsPopup::Instance->IsOpen());
    EXPECT_EQ(GamePlay::Instance->_countdownShowAds, 1e6f) << "the timer does not even run";
}

TEST_F(BeatLevel, LoadLevelClampsToTheAuthoredLevelsAndKeepsOneLevelObject) {
    const int total = GameController::TotalLevel();
    ASSERT_GE(total, 8);
    struct Case { int asked, loaded; };
    // The row for 5 needs at least five levels, which the assertion above ensures. The row for 120
    // expects the last level, so it holds only while there are no more than 120.
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{5, 5}, Case{total, total}, Case{total + 1, total}, Case{120, total}}) {
        GameController::Instance->LoadLevel(c.asked);
        EXPECT_EQ(GameController::Instance->CurrentLevelID, c.loaded) << c.asked;
        Step();
        int live = 0;
        for (Level* l : scene.FindObjectsOfType<Level>(true)) live += l->node()->ActiveSelf();
        EXPECT_EQ(live, 1) << "one level object at a time (asked " << c.asked << ")";
    }
}

TEST_F(BeatLevel, EveryLevelLoadsSixSlotsAndItsItemsWithLoopsAndSingers) {
    for (int n = 1; n <= GameController::TotalLevel(); ++n) {
        Open(n);
        EXPECT_EQ(L().BeatItemGameplays().size(), 6u) << n;
        ASSERT_GE(L().BeatItemViews().size(), 6u) << n;
        int locked = 0;
        for (BeatItemView* v : L().BeatItemViews()) {
            EXPECT_EQ(v->BeatData.LevelID, n);
            eng::ClipPtr clip = audio.Bank().Get(v->BeatData.clip.path);
            // Boundaries are computed in whole cycles, so a clip of another length would not fit
            // the grid: its end would fall before or after the point where the others start again.
            EXPECT_EQ(clip->Frames(), GamePlay::kCycleFrames) << v->BeatData.clip.path;
            locked += v->BeatData.UnlockByAds;
        }
        EXPECT_GT(locked, 0) << "some items wait for an advert in level " << n;
        Drop(0, 0);
        EXPECT_TRUE(Slot(0).skeletonGraphic->IsValid()) << Item(0).BeatData.skeletonAsset.path;
        EXPECT_TRUE(Slot(0).skeletonGraphic->HasAnimation("sing"));
        EXPECT_TRUE(Slot(1).skeletonGraphic->HasAnimation("idle-2")) << "the empty singer";
    }
}

// The old key is the level and item numbers run together, so level 1, item 8 gives "18". Item(7)
// is that item, because Item counts from 0 and the IDs from 1.
TEST_F(BeatLevel, UnlocksUseTheirOwnKeyAndCarryAnOldFlagOverOnce) {
    eng::Prefs::SetInt("18", 1);  // an older version's key for level 1, item 8
    Open(1);
    BeatItemView& fx = Item(7);
    ASSERT_TRUE(fx.BeatData.UnlockByAds);
    EXPECT_TRUE(fx.IsUnlock()) << "the old flag carried over";
    EXPECT_EQ(eng::Prefs::GetInt("BeatUnlock_1_8"), 1);
    // With the old flag cleared, only the copy under the new key can still answer yes.
    eng::Prefs::SetInt("18", 0);
    EXPECT_TRUE(fx.IsUnlock()) << "read under the new key from then on";
    BeatItemView& voice = Item(5);
    EXPECT_FALSE(voice.IsUnlock());
    voice.SetIsUnlock(true);
    EXPECT_EQ(eng::Prefs::GetInt("BeatUnlock_1_6"), 1);
    EXPECT_FALSE(eng::Prefs::HasKey("16")) << "nothing written under a key that can collide";
    // Level 1 item 12 and level 11 item 2 would share "112"; the new keys never do.
    BeatData a, b;
    a.LevelID = 1, a.ID = 12, b.LevelID = 11, b.ID = 2;
    EXPECT_EQ(a.GetSerializeID(), b.GetSerializeID());
    // The underscore between the two numbers keeps the new keys apart: one ends in 1_12, the other
    // in 11_2.
    EXPECT_NE(a.UnlockKey(), b.UnlockKey());
}

TEST_F(BeatLevel, VibrationFollowsTheSetting) {
    for (bool on : {true, false}) {
        SectionSettings::SetVibrateEnable(on);
        // Opening again replaces the level, so slot 0 is empty for the second round's drop.
        Open(1);
        const int before = eng::Platform::VibrationCount();
        Drop(0, 0);
        Tap(Slot(0).node()->Find("Buttons/MuteButton"));
        // The counter runs on between rounds, so the difference is checked: two for the drop and
        // the mute tap together.
        EXPECT_EQ(eng::Platform::VibrationCount() - before, on ? 2 : 0) << (on ? "on" : "off");
    }
}

TEST_F(BeatLevel, BackStopsTheLoopsAndTheDisableAllButtonWaitsForPlay) {
    Open(1);
    Drop(0, 0);
    const eng::LoopGroup g = Group();
    // Going back clears CurrentLevel, which L(), Item() and Slot() dereference, so none of them
    // may be used after this call. The group handle is taken beforehand for the same reason.
    GamePlay::Instance->OnClickBack();
    StepSeconds(1.0);
    EXPECT_FALSE(Mixer().GroupValid(g)) << "the loops stopped";
    EXPECT_FALSE(Mixer().IsChannelPlaying(Mixer().Channel("beat"))) << "no loop of the old level left";
    EXPECT_EQ(GameController::Instance->CurrentLevel.Get(), nullptr);
    EXPECT_TRUE(ListLevel::Instance->showing);
    EXPECT_TRUE(GameController::Instance->IsState(GameState::UI));
    const int ads = Bridge::interstitialRequests;
    GamePlay::Instance->OnDisableAllButtonClick();
    EXPECT_EQ(Bridge::interstitialRequests, ads) << "nothing while the state is UI";
}

TEST_F(BeatLevel, ThePoolHandsOutGivesBackAndEmptiesWithoutDeadEntries) {
    ObjectPoolManager& pool = *GameController::Instance->PoolManager.Get();
    eng::Node* original = scene.CreateNode("Spark");
    eng::Node* a = pool.Spawn(original);
    eng::Node* b = pool.Spawn(original);
    ASSERT_NE(a, b);
    pool.Despawn(a);
    pool.Despawn(b);
    EXPECT_EQ(pool.Pooled("Spark"), 2u);
    // The copies went back in the order a, b, so the pool works as a queue; a stack would hand out
    // b.
    EXPECT_EQ(pool.Spawn(original), a) << "the first back is the first out";
    pool.Despawn(a);
    pool.DestroyAll(original);
    Step();
    EXPECT_EQ(pool.Pooled("Spark"), 0u);
    eng::Node* fresh = pool.Spawn(original);
    // Only null is ruled out: a new node may get the address of a destroyed one, so comparing it
    // with a or b would prove nothing.
    EXPECT_NE(fresh, nullptr) << "a new copy, no dead entry handed out";
}

}  // namespace
}  // namespace beattest
