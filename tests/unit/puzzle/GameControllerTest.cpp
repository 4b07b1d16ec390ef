// The controller beyond the win/loss basics: what the HUD is told on a load, advert
// and special levels, the owned lists, the appearance catalogue, and the automatic
// hint's timing.
#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/HandTutorial.h"
#include "game/services/Bridge.h"
#include "game/hud/GamePlay.h"
#include "game/screens/UIController.h"
#include "game/shop/UnlockRandomItem.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

namespace puzzletest {

namespace {
// An exact count, so that one check tells a missing entry (0) and a doubled one (2) apart from an
// entry stored once.
template <class T> int CountOf(const std::vector<T>& list, T v) {
    return static_cast<int>(std::count(list.begin(), list.end(), v));
}
}  // namespace

// One scene is carried from a numbered level to an advert level and then to a special one. The
// mode flags are static and are picked up by the next load, so each part sets its flag and id
// first and then replays.
TEST_F(PlayScene, ALoadTellsTheHudAndTheServicesWhichLevelIsPlayed) {
    SectionSettings::SetBiggestPlayLevel(10);
    // The counter is static and may hold loads from before this test; from zero, the single Play
    // below must bring it to exactly 1.
    Bridge::loadLevelEvents = 0;

    Play(7);
    ASSERT_NE(GamePlay::Instance, nullptr);
    EXPECT_EQ(GamePlay::Instance->LevelText(), "LEVEL 7");
    EXPECT_EQ(GamePlay::Instance->TitleText(), "Fixture");
    EXPECT_EQ(Bridge::loadLevelEvents, 1);
    EXPECT_EQ(Bridge::lastLoadedLevelEvent, 7);
    EXPECT_TRUE(gc()->IsPlaying);
    EXPECT_FALSE(gc()->IsEnding);
    EXPECT_FALSE(gc()->IsLockHande);

    // An advert-unlocked level beyond the progress: its own number everywhere, and a
    // win moves no progress; the next level is the numbered one again.
    GameController::IsPlayAdsLevel = true;
    // 25 lies beyond the progress of 10, so a win wrongly counted as progress would show up in the
    // check for 10 below.
    GameController::currentAdsLevelId = 25;
    gc()->OnReplay();
    EXPECT_EQ(GamePlay::Instance->LevelText(), "LEVEL 25");
    EXPECT_EQ(Bridge::lastLoadedLevelEvent, 25);
    gc()->OnEndGame(true);
    EXPECT_EQ(SectionSettings::BiggestPlayLevel(), 10);
    gc()->OnNextLevel();
    EXPECT_FALSE(GameController::IsPlayAdsLevel);
    // The next level is 7 again and not 8, because the win belonged to the advert level and the
    // numbered level was not passed by it.
    EXPECT_EQ(GameController::currentLevelID, 7);
    EXPECT_EQ(GamePlay::Instance->LevelText(), "LEVEL 7");

    // A special level: its own caption, no load event, recorded as passed on a win.
    int events = Bridge::loadLevelEvents;
    GameController::IsPlaySpecialLevel = true;
    GameController::currentSpecialLevelId = 12;
    gc()->OnReplay();
    EXPECT_EQ(GamePlay::Instance->LevelText(), "Special level 12");
    // Compared with the count taken just before the replay, since the loads above have already
    // raised it.
    EXPECT_EQ(Bridge::loadLevelEvents, events);
    gc()->OnEndGame(true);
    EXPECT_EQ(SectionSettings::BiggestPlayLevel(), 10);
    EXPECT_EQ(CountOf(SectionSettings::GetSpecialLevelPass(), 12), 1);
    gc()->OnNextLevel();
    EXPECT_FALSE(GameController::IsPlaySpecialLevel);
    EXPECT_EQ(GameController::currentLevelID, 7);
}

// The special-level flag must last through two losses and drop on the third, after which the
// automatic replay loads numbered level 6.
TEST_F(PlayScene, TheThirdLossInARowOnASpecialLevelFallsBackToTheNumberedLevel) {
    SectionSettings::SetBiggestPlayLevel(6);
    Play(6);
    GameController::IsPlaySpecialLevel = true;
    GameController::currentSpecialLevelId = 8;
    gc()->OnReplay();
    for (int loss = 1; loss <= 3; ++loss) {
        // Checked at the top of each round, so rounds 2 and 3 also prove that the replay after the
        // loss before them started the special level again.
        ASSERT_TRUE(gc()->IsPlaying) << loss;
        ASSERT_EQ(GamePlay::Instance->LevelText(), "Special level 8") << loss;
        gc()->OnEndGame(false);
        EXPECT_EQ(gc()->countLose, loss);
        // True after losses 1 and 2, false after loss 3. The flag drops inside OnEndGame, before
        // the fade has run, so the replay that follows already finds it cleared.
        EXPECT_EQ(GameController::IsPlaySpecialLevel, loss < 3) << loss;
        Seconds(1);  // the fade, then the automatic replay
    }
    EXPECT_TRUE(gc()->IsPlaying);
    EXPECT_EQ(GamePlay::Instance->LevelText(), "LEVEL 6");
    EXPECT_EQ(gc()->countLose, 3) << "the count runs on across the fall-back";
}

TEST_F(PlayScene, LevelListsTakeEachEntryOnceAndAreSavedWhole) {
    struct Case {
        void (GameController::*add)(int);
        std::vector<int> (*stored)();
        void (*storeElsewhere)(const std::vector<int>&);  // what another copy of the game writes
    };
    // Each row pairs an add method with the getter and setter of the list it should write, so a
    // method that saved to the wrong list would fail its row.
    const Case cases[] = {
        {&GameController::AddLevelActive, &SectionSettings::GetLevelActive, &SectionSettings::SetListLevelActive},
        {&GameController::AddLevelPass, &SectionSettings::GetLevelPass, &SectionSettings::SetListLevelPass},
        {&GameController::AddSpecialLevelActive, &SectionSettings::GetSpecialLevelActive,
         &SectionSettings::SetListSpecialLevelActive},
        {&GameController::AddSpecialLevelPass, &SectionSettings::GetSpecialLevelPass,
         &SectionSettings::SetListSpecialLevelPass},
    };
    for (const Case& c : cases) {
        (gc()->*c.add)(14);
        (gc()->*c.add)(9);
        (gc()->*c.add)(14);
        // The other copy adds 30 to the stored list; the next add here keeps it.
        std::vector<int> other = c.stored();
        other.push_back(30);
        // Written straight to the settings, without the controller knowing. An add that saved a
        // list remembered from its earlier calls would wipe out the 30.
        c.storeElsewhere(other);
        (gc()->*c.add)(2);
        // The entries added here should end up as 14, 9, 30, 2: the second 14 is dropped, 30 comes
        // from the other copy and 2 goes last. Counting single values leaves room for entries the
        // list may have held before.
        const std::vector<int> stored = c.stored();
        EXPECT_EQ(CountOf(stored, 14), 1);
        EXPECT_EQ(CountOf(stored, 9), 1);
        EXPECT_EQ(CountOf(stored, 30), 1) << "another copy's entry is kept";
        EXPECT_EQ(stored.back(), 2);
    }
}

TEST_F(PlayScene, MissingItemsAreListedInOrderLeavingOutTheTwoNeverOffered) {
    // A fresh store owns value 0 of each kind.
    auto hands = GameController::GetListHandTypeInActive();
    // Hand types run from 0 to 15, which is 16 values; without the owned 0, 15 are missing.
    ASSERT_EQ(hands.size(), 15u);
    // Index i must hold value i + 1: hands[0] is 1 and hands[14] is 15, which proves both the
    // order and that there are no gaps.
    for (size_t i = 0; i < hands.size(); ++i) EXPECT_EQ(static_cast<int>(hands[i]), static_cast<int>(i) + 1);
    // Arms7 and Arms10 are the two never offered, so 9 of the 11 numbered skins remain.
    const std::vector<SkinType> skins = {SkinType::Arms1, SkinType::Arms2, SkinType::Arms3, SkinType::Arms4,
                                         SkinType::Arms5, SkinType::Arms6, SkinType::Arms8, SkinType::Arms9,
                                         SkinType::Arms11};
    EXPECT_EQ(GameController::GetListSkinTypeInActive(), skins);

    // Equipping a hand also makes it owned, so going through 0 to 15 leaves nothing missing.
    for (int v = 0; v <= 15; ++v) gc()->ChangeHandType(static_cast<HandType>(v));
    EXPECT_TRUE(GameController::GetListHandTypeInActive().empty());
    gc()->ChangeSkinType(SkinType::Arms3);
    gc()->ChangeSkinType(SkinType::Arms7);
    // Nine less Arms3 gives 8. Arms7 was not on the list to begin with, so owning it takes nothing
    // more away.
    EXPECT_EQ(GameController::GetListSkinTypeInActive().size(), 8u);
    EXPECT_EQ(CountOf(GameController::GetListSkinTypeInActive(), SkinType::Arms3), 0);
}

// Each item is equipped twice in a row: the current choice must stay on it, and the owned list
// must not gain a second entry.
TEST_F(PlayScene, EquippingStoresTheChoiceAndOwnsTheItemOnce) {
    SectionSettings::SetBiggestPlayLevel(3);
    Play(3);
    gc()->ChangeHandType(HandType::Pirate);
    gc()->ChangeHandType(HandType::Pirate);
    gc()->ChangeSkinType(SkinType::Arms4);
    gc()->ChangeSkinType(SkinType::Arms4);
    gc()->ChangThemeType(ThemeType::Horror);
    gc()->ChangThemeType(ThemeType::Horror);
    EXPECT_EQ(SectionSettings::CurrentHandActive(), HandType::Pirate);
    EXPECT_EQ(SectionSettings::CurrentSkinActive(), SkinType::Arms4);
    EXPECT_EQ(SectionSettings::CurrentThemeActive(), ThemeType::Horror);
    // The owned lists start with value 0 of their kind, which a fresh store already holds, and new
    // items go behind it.
    EXPECT_EQ(SectionSettings::GetListHandActives(), (std::vector<HandType>{HandType::Normal, HandType::Pirate}));
    EXPECT_EQ(SectionSettings::GetListSkinActives(), (std::vector<SkinType>{SkinType::Normal, SkinType::Arms4}));
    EXPECT_EQ(SectionSettings::GetThemeTypeActive(), (std::vector<ThemeType>{ThemeType::None, ThemeType::Horror}));

    // The theme repaints the scene at once.
    EXPECT_EQ(eng::Camera::main()->backgroundColor, eng::Color::FromBytes(53, 13, 13));
    ASSERT_FALSE(gc()->backgrounds.empty());
    EXPECT_EQ(gc()->backgrounds[0]->sprite.path, "Themes/Horror");

    // On the play screen with a live level the hands take a new skin at once; once the
    // level is ending only the stored choice changes.
    if (auto* ui = UIController::Instance) ui->uiState = UIState::GamePlay;
    gc()->ChangeHandType(HandType::Cat);
    ASSERT_NE(left()->render.Get(), nullptr);
    EXPECT_EQ(left()->render->sprite.path, "Shops/ItemHandsNormal/Cat");
    // Ending the level is what stops the repainting; the screen state set above stays as it is.
    gc()->OnEndGame(false);
    gc()->ChangeHandType(HandType::Hulk);
    EXPECT_EQ(SectionSettings::CurrentHandActive(), HandType::Hulk);
    // Still Cat, although Hulk is now the stored hand: the stored choice and the hands on screen
    // may differ once the level is ending.
    EXPECT_EQ(left()->render->sprite.path, "Shops/ItemHandsNormal/Cat");
}

TEST_F(PlayScene, TheRandomOfferComesBackWithEachLoadWhileSomethingIsMissing) {
    ASSERT_NE(GamePlay::Instance, nullptr);
    auto* offer = scene.CreateNode("Offer")->AddComponent<UnlockRandomItem>();
    // The offer is built here and hung on the HUD by hand, before Play, so that the load finds it
    // and fills it.
    GamePlay::Instance->_unlockRandomItem = offer;
    SectionSettings::SetBiggestPlayLevel(3);
    Play(3);
    EXPECT_TRUE(offer->node()->ActiveSelf());
    // The type is 0 for a hand, above 0 for a skin and -1 when there is nothing to offer.
    ASSERT_GE(offer->currentItemType, 0);
    // The pick is random, so no fixed item can be expected. The checks hold for whichever kind was
    // drawn: not the hand owned from the start, and not one of the two skins that are never
    // offered.
    if (offer->currentItemType == 0) {
        EXPECT_NE(offer->ItemId, static_cast<int>(HandType::Normal));
    } else {
        EXPECT_NE(offer->ItemId, static_cast<int>(SkinType::Arms7));
        EXPECT_NE(offer->ItemId, static_cast<int>(SkinType::Arms10));
    }

    // A touch on the level puts it away; the next attempt offers again.
    Press(left()->Position2D());
    Release(left()->Position2D());
    EXPECT_FALSE(offer->node()->ActiveSelf());
    gc()->OnReplay();
    EXPECT_TRUE(offer->node()->ActiveSelf());

    // Nothing left to offer: no offer.
    for (int v = 0; v <= 15; ++v) gc()->ChangeHandType(static_cast<HandType>(v));
    // Goes through all values from 0 to 11, including the two skins that are never offered, so no
    // skin is left unowned.
    for (int v = 0; v <= 11; ++v) gc()->ChangeSkinType(static_cast<SkinType>(v));
    gc()->OnReplay();
    EXPECT_EQ(offer->currentItemType, -1);
    EXPECT_FALSE(offer->node()->ActiveSelf());
}

// These functions are static and need no scene, hence a plain TEST without the fixture.
TEST(GameControllerCatalogue, PicturePathsAndThemeColours) {
    struct Path {
        std::string got, want;
    };
    // Hand and theme pictures are found by the name of the enum value, skins and levels by number:
    // Arms11 gives "11". Renaming a value would therefore change the path its picture is looked
    // for under.
    const Path paths[] = {
        {GameController::GetSpriteButtonHandType(HandType::Teeng_Root), "Shops/ButtonHands/Teeng_Root"},
        {GameController::GetSpriteGifHandType(HandType::Ant_Man), "Shops/GifHand/Ant_Man"},
        {GameController::GetSpriteItemSkin(SkinType::Arms3), "Shops/ItemSkins/3"},
        {GameController::GetSpriteItemSkin(SkinType::Arms11), "Shops/ItemSkins/11"},
        {GameController::GetSpriteItemHandType(HandType::Captain_America), "Shops/ItemHands/Captain_America"},
        {GameController::GetSpriteHandTypeNormal(HandType::Normal), "Shops/ItemHandsNormal/Normal"},
        {GameController::GetSpriteHandTypeActive(HandType::Pirate), "Shops/ItemHandsActive/Pirate"},
        {GameController::GetIconSpecialLevel(127), "SpecialLevels/127"},
        {GameController::GetIconLevel(5), "IconLevels/5"},
        {GameController::ThemePath(ThemeType::SnowMountain), "Themes/SnowMountain"},
        {GameController::ThemePath(ThemeType::None), "Themes/None"},
    };
    for (const Path& p : paths) EXPECT_EQ(p.got, p.want);

    struct Colour {
        int theme, r, g, b;
    };
    // Themes are plain ints here so that the table can also hold 42, a value with no colour of its
    // own. It must fall back to the same grey as theme 0.
    const Colour colours[] = {
        {1, 218, 245, 254}, {2, 215, 254, 245}, {3, 247, 227, 202}, {4, 237, 243, 254}, {5, 244, 239, 250},
        {6, 53, 13, 13},    {7, 198, 199, 255}, {8, 255, 255, 255}, {0, 224, 224, 224}, {42, 224, 224, 224},
    };
    for (const Colour& c : colours)
        EXPECT_EQ(GameController::GetBackgroundColor(static_cast<ThemeType>(c.theme)), eng::Color::FromBytes(c.r, c.g, c.b))
            << "theme " << c.theme;
}

// The shipped levels 1 and 2 carry hint paths; the fixture does not.
class ShippedLevels : public PlayScene {
protected:
    // The level source is cleared after the base set-up, so that nothing the base puts there stays
    // in force and Play loads the shipped levels.
    void SetUp() override {
        PlayScene::SetUp();
        GameController::levelSource = nullptr;
    }
};

TEST_F(ShippedLevels, TheAutomaticHintBelongsToTheAttemptThatAskedForIt) {
    SectionSettings::SetBiggestPlayLevel(3);
    Play(1);
    ASSERT_NE(level(), nullptr);
    ASSERT_FALSE(level()->listLineHint.empty());
    // Long enough for the automatic hint to appear; the second half of the test relies on the same
    // wait.
    Seconds(0.5);
    EXPECT_TRUE(gc()->isHint);
    EXPECT_EQ(level()->nTutorial, 1);

    // Replayed before the hint shows (no losses yet, so no hint for the replay): the
    // pending hint goes with the level it was meant for.
    Play(1);
    // Three frames end well before the hint is due, so it is still pending when the replay
    // replaces the level.
    Frame(3);
    gc()->OnReplay();
    EXPECT_FALSE(gc()->isHint);
    // The same half second that brought up the hint above. Had the pending hint outlived its
    // level, it would show on the new one by now and nTutorial would be 1.
    Seconds(0.5);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->nTutorial, 0);
    ASSERT_NE(level()->handTutorial.Get(), nullptr);
    EXPECT_EQ(level()->handTutorial->ShownLine(), nullptr);
}

}  // namespace puzzletest

namespace puzzletest {

TEST_F(PlayScene, AnImpactPlaysOnceWhereItHitsAndIsGoneAfterFourTenths) {
    Play(1);
    gc()->ShowInpact({1.5f, -2.0f});
    auto* skel = gc()->skeletonInpat.Get();
    ASSERT_NE(skel, nullptr) << "the impact effect did not load";
    // The skeleton may sit deeper inside the effect, so the loop climbs to the node directly below
    // the controller's, which is the one checked for position and lifetime. If the climb ends at a
    // node without a parent, the check after it fails.
    eng::Node* fx = skel->node();
    while (fx->Parent() && fx->Parent() != gc()->node()) fx = fx->Parent();
    EXPECT_EQ(fx->Parent(), gc()->node());
    EXPECT_NEAR(fx->Position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(fx->Position().y, -2.0f, 1e-4f);
    EXPECT_TRUE(fx->ActiveInHierarchy());
    ASSERT_TRUE(skel->GetCurrent(0));
    EXPECT_EQ(skel->GetCurrent(0)->AnimationName(), "animation");
    // The effect is destroyed during the waits below, which would leave fx dangling. The Ref can
    // still be asked afterwards and then gives null.
    eng::Ref<eng::Node> ref(fx);
    // The two waits bracket the lifetime of 0.4 seconds: the effect is still there at 0.3 and gone
    // at 0.5.
    Seconds(0.3);
    EXPECT_TRUE(ref.Get());
    Seconds(0.2);
    EXPECT_FALSE(ref.Get());
}

}  // namespace puzzletest

namespace puzzletest {

// The match depends on width over height: 540 / 960 is 0.5625, above one half, and gives 1
// (height); 400 / 900 is about 0.44 and gives 0 (width).
TEST_F(PlayScene, AResizedWindowPicksTheHudMatchAgain) {
    Play(1);
    auto* scaler = gc()->_canvasScaler.Get();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f) << "a 540 x 960 screen matches height";
    eng::Screen::Set(400, 900);  // narrower than 1:2
    // The new size is only noticed while a frame runs, so the match is read after one.
    Frame();
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
    // Going back proves that the choice is made anew in both directions, and it leaves the static
    // screen size as it was for tests that run later.
    eng::Screen::Set(540, 960);
    Frame();
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);
}

}  // namespace puzzletest
