// The HUD's buttons when there is nothing to spend or nothing to act on: they say so
// or show disabled, never do nothing in silence.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/Level.h"
#include "game/hud/GamePlay.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using puzzletest::PlayScene;

namespace {
GamePlay& Hud() { return *GamePlay::Instance; }
bool Enabled(const eng::Ref<eng::Button>& b) { return b.Get() && b->interactable; }
}  // namespace

TEST_F(PlayScene, WithNothingToSpendHintLightningAndSkipSayNoVideoAndTheMessageFades) {
    Play(5);
    SectionSettings::SetHint(0);
    SectionSettings::SetPowerUp(0);
    eng::Node* crate = scene.CreateNode("crate", level()->node());
    level()->listBroken = {eng::Ref<eng::Node>(crate)};
    Hud().RefreshButtons();

    using Click = void (GamePlay::*)();
    for (Click click : {&GamePlay::OnClickHint, &GamePlay::OnClickSkillLingtning, &GamePlay::OnClickSkip}) {
        Seconds(3);
        ASSERT_FALSE(Hud().ToastShown());
        (Hud().*click)();
        EXPECT_TRUE(Hud().ToastShown());
        EXPECT_EQ(Hud().ToastText(), GamePlay::kNoVideoText);
        // Nothing was granted on the way.
        EXPECT_EQ(gc()->PlayedLevelNumber(), 5);
        EXPECT_FALSE(gc()->isHint);
        EXPECT_FALSE(Hud().isbroken);
        EXPECT_TRUE(crate->ActiveSelf());
    }
    // A second tap while it shows restarts its clock rather than stacking a second one.
    Seconds(1.2);
    Hud().OnClickHint();
    Seconds(1.2);
    EXPECT_TRUE(Hud().ToastShown()) << "the later tap's message still has its own time";
    Seconds(1);
    EXPECT_FALSE(Hud().ToastShown());
    EXPECT_FALSE(Hud().toast->ActiveSelf());
}

TEST_F(PlayScene, TheLightningShowsDisabledWhereItHasNothingToStrikeOrWasUsed) {
    SectionSettings::SetPowerUp(2);
    Play(5);
    EXPECT_TRUE(Enabled(Hud().hintButton));
    EXPECT_TRUE(Enabled(Hud().skipButton));
    EXPECT_FALSE(Enabled(Hud().powerButton)) << "the fixture level has nothing to smash or strike";
    Hud().OnClickSkillLingtning();
    EXPECT_EQ(SectionSettings::PowerUp(), 2) << "nothing spent on nothing";
    EXPECT_FALSE(Hud().isbroken);

    eng::Node* bolt = scene.CreateNode("bolt", level()->node());
    level()->listLightning = {eng::Ref<eng::Node>(bolt)};
    Hud().RefreshButtons();
    EXPECT_TRUE(Enabled(Hud().powerButton));
    Hud().OnClickSkillLingtning();
    EXPECT_EQ(SectionSettings::PowerUp(), 1);
    EXPECT_TRUE(Hud().isbroken);
    EXPECT_FALSE(Enabled(Hud().powerButton)) << "once per attempt";
    EXPECT_FALSE(Hud().ToastShown());

    // Past the last level there is nothing to hint, strike or skip; restart still works.
    Play(999);
    EXPECT_TRUE(Enabled(Hud().replayButton));
    EXPECT_FALSE(Enabled(Hud().hintButton));
    EXPECT_FALSE(Enabled(Hud().powerButton));
    EXPECT_FALSE(Enabled(Hud().skipButton));
}
