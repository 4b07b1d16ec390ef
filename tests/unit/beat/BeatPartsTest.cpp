// The mode's small parts on their own: the pool's timed return, the swipe events
// and the scroll focusing.
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/beat/InputManager.h"
#include "game/beat/ObjectPoolDespawn.h"
#include "game/beat/ObjectPoolManager.h"
#include "game/beat/ScrollViewUntil.h"
#include "tests/unit/beat/BeatSceneFixture.h"

namespace beattest {
namespace {

using BeatParts = BeatScene;

TEST_F(BeatParts, ADespawnerGoesBackToThePoolItsTimeAfterEachSpawn) {
    ObjectPoolManager& pool = *GameController::Instance->PoolManager.Get();
    eng::Node* original = scene.CreateNode("Spark");
    original->AddComponent<ObjectPoolDespawn>()->timeToDespawn = 0.5f;
    // Kept inactive so that the original does not run a timer of its own; the copies come out of
    // the pool active.
    original->SetActive(false);
    // 0.3 s falls short of the 0.5 s and 0.6 s passes it. The second round finds the first copy
    // waiting in the pool, so the time must start over with each spawn; a timer that ran on from
    // the first round would end too early.
    for (int round = 0; round < 2; ++round) {
        eng::Node* spark = pool.Spawn(original);
        ASSERT_NE(spark, nullptr);
        StepSeconds(0.3);
        EXPECT_TRUE(spark->ActiveSelf()) << "round " << round << ": not before its time";
        EXPECT_EQ(pool.Pooled("Spark"), 0u);
        StepSeconds(0.3);
        EXPECT_FALSE(spark->ActiveSelf()) << "round " << round << ": back after half a second";
        EXPECT_EQ(pool.Pooled("Spark"), 1u);
    }
}

TEST_F(BeatParts, AQuickStrokeIsASwipeInItsDirectionAndASlowOneIsNot) {
    InputManager* input = scene.CreateNode("Touch")->AddComponent<InputManager>();
    int left = 0, right = 0, up = 0, down = 0;
    input->OnSwipeLeft = [&] { ++left; };
    input->OnSwipeRight = [&] { ++right; };
    input->OnSwipeUp = [&] { ++up; };
    input->OnSwipeDown = [&] { ++down; };
    auto stroke = [&](eng::Vec2 step, int frames) {
        // Cleared for each stroke, so the expectations count that stroke alone.
        left = right = up = down = 0;
        eng::Vec2 p{270, 480};
        eng::Input::InjectDown(p);
        Step();
        for (int i = 0; i < frames; ++i) {
            p = p + step;
            eng::Input::InjectMove(p);
            Step();
        }
        eng::Input::InjectUp(p);
        Step();
    };
    stroke({40, 0}, 1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left + up + down, 0);
    stroke({-40, 0}, 1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right + up + down, 0);
    stroke({0, 40}, 1);
    EXPECT_EQ(up + down, 1) << "one vertical swipe";
    EXPECT_EQ(left + right, 0);
    // This is 0 or 1, depending on which way y runs. If it is 1, the opposite stroke must leave up
    // at 0 and raise down instead, and the other way round.
    const int firstVertical = up;
    stroke({0, -40}, 1);
    EXPECT_EQ(up + down, 1);
    EXPECT_NE(up, firstVertical) << "the other way is the other event";
    stroke({4, 4}, 10);  // 40 pixels, but never more than the threshold in one frame
    EXPECT_EQ(left + right + up + down, 0);
}

TEST_F(BeatParts, FocusingBringsThePointToTheMiddleWithinTheContentsEnds) {
    eng::Node* view = scene.CreateNode("View");
    auto* viewRect = view->AddComponent<eng::RectTransform>();
    viewRect->sizeDelta = {200, 200};
    eng::Node* contentNode = scene.CreateNode("Content", view);
    auto* content = contentNode->AddComponent<eng::RectTransform>();
    content->sizeDelta = {200, 1000};
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewRect;
    scroll->horizontal = false;
    scroll->vertical = true;
    // (point - half the view) / (content - view), kept inside 0..1.
    const struct { float y, want; } cases[] = {{500, 0.5f}, {300, 0.25f}, {50, 0}, {990, 1}};
    // The view is 200 high and the content 1000, so 800 can scroll: 500 gives (500 - 100) / 800 =
    // 0.5, 50 gives -0.0625 and is raised to 0, and 990 gives 1.1125 and is cut to 1.
    for (const auto& c : cases)
        EXPECT_NEAR(ScrollViewUntil::CalculateFocusedScrollPosition(*scroll, eng::Vec2{100, c.y}).y, c.want, 1e-5f)
            << "point " << c.y;
    ScrollViewUntil::FocusAtPoint(*scroll, {100, 100});
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-5f);
    // Eased in over frames, landing exactly on the target.
    scroll->StartRoutine(ScrollViewUntil::FocusAtPointRoutine(*scroll, {100, 700}, 2));
    Step(3);
    // Three frames must have moved the scroll without finishing; a jump straight to the target
    // would fail the second check.
    const float midway = scroll->normalizedPosition().y;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.75f);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.75f);
}

}  // namespace
}  // namespace beattest
