// The small pieces the screens are made of, in the real play scene: the popup base's
// close and a reopen inside it, the menu button's click at the end of its bounce, the
// tutorial hand's delayed start, and the hint count kept in the store.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/HandTutorial.h"
#include "game/widgets/BaseButton.h"
#include "game/widgets/BasePopup.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

namespace puzzletest {

namespace {
float ScaleOf(const eng::Node* n) { return n->LocalScale().x; }
}  // namespace

class ScreenPieces : public PlayScene {
protected:
    BasePopup* MakePopup() {
        eng::Node* n = scene.CreateNode("Popup");
        content = scene.CreateNode("Content", n);
        auto* p = n->AddComponent<BasePopup>();
        p->container = content;
        n->SetActive(false);
        return p;
    }
    eng::LineRenderer* MakePath(const std::string& name, int points) {
        eng::Node* n = scene.CreateNode(name);
        auto* l = n->AddComponent<eng::LineRenderer>();
        l->useWorldSpace = true;
        std::vector<eng::Vec3> ps;
        for (int i = 0; i < points; ++i) ps.push_back({static_cast<float>(i), 1, 0});
        l->SetPositions(ps);
        n->SetActive(false);
        return l;
    }
    eng::Node* content = nullptr;
};

TEST_F(ScreenPieces, APopupClosesAnEighthOfASecondAfterOnCloseEvenWithTheGamePaused) {
    BasePopup* popup = MakePopup();
    Play(3);
    popup->Show();
    EXPECT_TRUE(gc()->IsLockHande) << "the puzzle takes no touches while a popup shows";
    EXPECT_EQ(ScaleOf(content), 0.0f);
    Seconds(0.6);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FLOAT_EQ(ScaleOf(content), 1.0f);

    eng::Time::SetTimeScale(0);
    int after = 0;
    popup->OnClose([&] { ++after; });
    EXPECT_FALSE(gc()->IsLockHande) << "touches come back at the close, not at its end";
    EXPECT_FALSE(popup->IsOpen());
    Seconds(0.1);
    EXPECT_TRUE(popup->node()->ActiveSelf()) << "no closing animation, but the close waits 0.125 s";
    EXPECT_EQ(after, 0);
    Seconds(0.05);
    EXPECT_FALSE(popup->node()->ActiveSelf());
    EXPECT_EQ(after, 1);
    EXPECT_EQ(ScaleOf(content), 0.0f);
}

TEST_F(ScreenPieces, APopupReopenedWithinItsCloseDelayStaysOpen) {
    BasePopup* popup = MakePopup();
    Play(3);
    int after = 0;
    for (double reopenAt : {0.0, 0.05, 0.1}) {
        SCOPED_TRACE(reopenAt);
        popup->Show();
        Seconds(0.6);
        popup->OnClose([&] { ++after; });
        Seconds(reopenAt);
        popup->Show();
        Seconds(0.6);
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_TRUE(popup->node()->ActiveSelf());
        EXPECT_FLOAT_EQ(ScaleOf(content), 1.0f) << "the earlier close's scale-to-0 did not run";
        EXPECT_TRUE(gc()->IsLockHande);
    }
    EXPECT_EQ(after, 0) << "a cancelled close runs nothing of its own";
    // A close after all that still closes, once.
    popup->OnClose([&] { ++after; });
    Seconds(0.2);
    EXPECT_FALSE(popup->node()->ActiveSelf());
    EXPECT_EQ(after, 1);
}

TEST_F(ScreenPieces, AMenuButtonDeliversItsClickWhenTheBounceEndsAndIgnoresTapsDuringIt) {
    eng::Node* n = scene.CreateNode("Button");
    n->AddComponent<eng::RectTransform>();
    auto* button = n->AddComponent<BaseButton>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frame();

    eng::Time::SetTimeScale(0);  // the bounce runs on real time
    button->Click();
    EXPECT_TRUE(button->isAnimRun);
    Seconds(0.1);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(ScaleOf(n), 1.0f) << "out at the bounce's middle";
    button->Click();  // mid-bounce: ignored
    Seconds(0.12);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(ScaleOf(n), 1.0f);
    EXPECT_FALSE(button->isAnimRun);

    // Hidden mid-bounce: back at rest, its click dropped with the screen that hid it.
    button->Click();
    Seconds(0.05);
    n->SetActive(false);
    n->SetActive(true);
    Seconds(0.3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(ScaleOf(n), 1.0f);
    EXPECT_FALSE(button->isAnimRun);

    // Without the effect the click is at once.
    button->isEffect = false;
    button->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScreenPieces, TheTutorialHandsDelayedStartDiesWithStopHintASecondHintOrTheHand) {
    eng::Node* host = scene.CreateNode("Tutorial");
    auto* hand = host->AddComponent<HandTutorial>();
    eng::LineRenderer* first = MakePath("first", 4);
    eng::LineRenderer* second = MakePath("second", 5);
    Frame();

    // Stopped inside the 0.1 s wait: the hand never sets off.
    hand->Hint(first);
    EXPECT_EQ(hand->ShownLine(), first);
    Seconds(0.05);
    hand->StopHint();
    Seconds(0.1);  // past the start's time, inside the walk it would have begun
    EXPECT_FALSE(hand->IsMove);
    EXPECT_EQ(hand->ShownLine(), nullptr);
    EXPECT_FALSE(eng::TweenManager::IsTweening(host));
    Seconds(0.2);

    // A second hint inside the wait replaces the first: one walk, along the second path.
    hand->Hint(first);
    Seconds(0.05);
    hand->Hint(second);
    Seconds(0.12);  // its own 0.1 s, inside its 0.15 s walk
    EXPECT_TRUE(hand->IsMove);
    EXPECT_EQ(hand->ShownLine(), second);
    EXPECT_EQ(eng::TweenManager::KillTarget(host), 1) << "no orphaned start or walk of the first hint";
    hand->StopHint();

    // A path of fewer than two points is no path.
    hand->Hint(MakePath("dot", 1));
    Seconds(0.2);
    EXPECT_FALSE(hand->IsMove);
    EXPECT_EQ(hand->ShownLine(), nullptr);

    // Destroyed inside the wait: nothing runs on the gone hand (the sanitizers watch).
    hand->Hint(first);
    Seconds(0.05);
    scene.Destroy(host);
    Seconds(0.3);
    EXPECT_FALSE(eng::TweenManager::IsTweening(host));
}

TEST_F(ScreenPieces, ChangeHintAddsToTheStoredCount) {
    struct Case {
        int stored, change, expected;
    };
    const Case cases[] = {{2, 3, 5}, {0, 1, 1}, {1, -1, 0}, {5, 0, 5}, {0, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " stored, change " << c.change);
        SectionSettings::SetHint(c.stored);
        GameController::ChangeHint(c.change);
        EXPECT_EQ(SectionSettings::Hint(), c.expected);
    }
}

}  // namespace puzzletest
