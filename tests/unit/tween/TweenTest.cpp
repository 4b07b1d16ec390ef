/*
 * Drives tweens, sequences, delayed calls and routines through whole scene frames and checks where
 * they end. The tween list and the clock are global, so the fixture clears both before and after a
 * test. Many tweens write through lambdas that refer to a test's local variables, so none may be
 * stepped once that test has returned.
 */
#include <gtest/gtest.h>

#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "tests/unit/support/SceneFrameTest.h"

namespace {

class TweenTest : public SceneFrameTest {
protected:
    void SetUp() override {
        eng::Time::Reset();
        eng::TweenManager::Clear();
    }
    void TearDown() override {
        eng::TweenManager::Clear();
        eng::Time::Reset();
    }
};

}  // namespace

TEST_F(TweenTest, EveryEaseLandsExactlyOnTheEndValue) {
    for (int e = 0; e <= static_cast<int>(eng::Ease::InOutFlash); ++e) {
        float value = 0.1f;
        eng::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 7.3f, 0.37f)
            .SetEase(static_cast<eng::Ease>(e));
        // 40 frames are about 0.67 s, well past the 0.37 s duration. The compare is exact, so even
        // a rounding error in start plus change would fail.
        for (int i = 0; i < 40; ++i) Frame();
        EXPECT_EQ(value, 7.3f) << eng::EaseName(static_cast<eng::Ease>(e));
        EXPECT_EQ(eng::EaseEvaluate(static_cast<eng::Ease>(e), 0.0f), 0.0f);
        EXPECT_EQ(eng::EaseEvaluate(static_cast<eng::Ease>(e), 1.0f), 1.0f);
    }
    EXPECT_EQ(eng::TweenManager::Count(), 0u) << "finished tweens are removed";
}

TEST_F(TweenTest, LeftoverTimeCarriesIntoTheNextLoopAndSequenceStep) {
    // Linear 0 -> 1 over 0.25 s, restarted each loop. Frames of 0.1 s: after 0.3 s the
    // second loop must be 0.05 s in (0.2), not restarted at 0.
    float value = 0;
    // Three loops take 0.75 s and the test steps only 0.6 s in all, so this tween is still alive
    // at the end. Teardown drops it before another frame could write to the dead variable.
    eng::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)
        .From(0.0f)
        .SetEase(eng::Ease::Linear)
        .SetLoops(3);
    Frame(1, 0.1);
    Frame(1, 0.1);
    Frame(1, 0.1);
    EXPECT_NEAR(value, 0.2f, 1e-5);

    // In a sequence the second tween starts with what the first did not use.
    float a = 0, b = 0;
    auto& seq = eng::Tweens::CreateSequence();
    seq.Append(eng::Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.15f).SetEase(eng::Ease::Linear));
    seq.Append(eng::Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.1f).SetEase(eng::Ease::Linear));
    Frame(1, 0.1);
    Frame(1, 0.1);  // 0.2 s: first done (exactly 1), second 0.05 s in
    EXPECT_EQ(a, 1.0f);
    // 0.2 s less the first step's 0.15 s leaves 0.05 s, half of the second step's 0.1 s.
    EXPECT_NEAR(b, 0.5f, 1e-5);
    Frame(1, 0.1);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(TweenTest, GameTimeDelayWaitsUnderTimeScaleZeroRealTimeDoesNot) {
    bool gameFired = false, realFired = false;
    eng::Tweens::DelayedCall(0.5f, [&] { gameFired = true; });
    // The last argument puts this delay on real time.
    eng::Tweens::DelayedCall(0.5f, [&] { realFired = true; }, true);
    eng::Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(gameFired);
    EXPECT_TRUE(realFired);
    eng::Time::SetTimeScale(1);
    // 31 frames are about 0.517 s, just over the 0.5 s delay, which starts counting only now that
    // game time moves.
    for (int i = 0; i < 31; ++i) Frame();
    EXPECT_TRUE(gameFired);
}

TEST_F(TweenTest, SequenceWithIdIsKilledByIdAndNodeTweenDiesWithNode) {
    bool completed = false;
    eng::Node* n = scene.CreateNode("n");
    auto& seq = eng::Tweens::CreateSequence();
    seq.Append(eng::Tweens::MoveX(n, 5, 1.0f)).AppendCallback([&] { completed = true; });
    seq.SetId("flash");
    Frame();
    EXPECT_TRUE(eng::TweenManager::IsTweening("flash"));
    // The sequence counts as one, though it holds a move and a callback.
    EXPECT_EQ(eng::TweenManager::Kill("flash"), 1);
    // 90 frames are 1.5 s, longer than the 1 s move, so a sequence that survived the kill would
    // have finished and called back.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_FALSE(completed);
    EXPECT_LT(n->Position().x, 5.0f);

    bool moveDone = false;
    eng::Tweens::Move(n, {3, 3, 0}, 1.0f).OnComplete([&] { moveDone = true; });
    // One frame gets the move under way before its node is destroyed.
    Frame();
    scene.Destroy(n);
    for (int i = 0; i < 90; ++i) Frame();  // must not touch the freed node (ASan)
    EXPECT_FALSE(moveDone);
    EXPECT_EQ(eng::TweenManager::Count(), 0u);
}

TEST_F(TweenTest, YoyoReturnsToStartAndRelativeRotationPassesFullTurns) {
    eng::Node* n = scene.CreateNode("n");
    eng::Tweens::LocalMoveY(n, 2.0f, 0.5f).SetLoops(2, eng::LoopType::Yoyo);
    // Two loops of 0.5 s take 60 frames, and the other ten are slack. The second loop runs
    // backwards, so it ends exactly on the start value.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_EQ(n->LocalPosition().y, 0.0f);

    eng::Tweens::Rotate(n, 720.0f, 0.5f, eng::RotateMode::FastBeyond360).SetRelative();
    for (int i = 0; i < 40; ++i) Frame();
    // The angle is kept as 720 and not wrapped to 0, which would hide whether the turns were made.
    EXPECT_FLOAT_EQ(n->Rotation(), 720.0f);
}

namespace {
class Blinker : public eng::Component {
    GLOAM_COMPONENT(Blinker)
public:
    int ticks = 0;
    bool finished = false;
    // Ticks at 0, 0.1 and 0.2 s, then finishes after the third wait, at about 0.3 s. The count
    // therefore shows how often the routine was resumed.
    eng::Routine Run() {
        for (int i = 0; i < 3; ++i) {
            ++ticks;
            co_await eng::WaitForSeconds(0.1);
        }
        finished = true;
    }
};
}  // namespace
GLOAM_DEFINE_COMPONENT(Blinker)

TEST_F(TweenTest, RoutineWaitsGameTimeAndStopsWithItsHost) {
    eng::Node* n = scene.CreateNode("n");
    auto* b = n->AddComponent<Blinker>();
    b->StartRoutine(b->Run());
    EXPECT_EQ(b->ticks, 1) << "runs at once up to its first wait";
    for (int i = 0; i < 7; ++i) Frame();  // 0.117 s
    EXPECT_EQ(b->ticks, 2);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(b->finished);

    eng::Node* m = scene.CreateNode("m");
    auto* c = m->AddComponent<Blinker>();
    c->StartRoutine(c->Run());
    // Only the new routine is counted, as the finished one has been removed.
    EXPECT_EQ(scene.Routines().Count(), 1u);
    scene.Destroy(m);
    for (int i = 0; i < 30; ++i) Frame();  // must not resume into the freed host (ASan)
    EXPECT_EQ(scene.Routines().Count(), 0u);

    eng::Node* k = scene.CreateNode("k");
    auto* d = k->AddComponent<Blinker>();
    d->StartRoutine(d->Run());
    // No frame runs between the two calls, so the stop comes from the deactivation itself, and
    // activating again doesn't bring the routine back.
    k->SetActive(false);
    k->SetActive(true);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(d->ticks, 1) << "deactivating the host stops the routine";
}
