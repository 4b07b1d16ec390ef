// The menus' delayed zoom: it waits and scales on the real clock, so a paused game
// (time scale 0 under a popup) does not hold it, and it reports its end once.
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/objects/ScaleObject.h"
#include "tests/unit/support/SceneFrameTest.h"

namespace {

// Steps a zoom through frames of a bare scene and checks its scale and its end callback. The clock
// and the tweens are global, so SetUp resets both before the scene becomes current, and TearDown
// clears the scene and tweens again. Each test makes a node, calls DoScale on it and lets time
// pass with Seconds.
class ScaleObjectTest : public SceneFrameTest {
protected:
    void SetUp() override {
        eng::Time::Reset();
        eng::TweenManager::Clear();
        scene.MakeCurrent();
    }
    void TearDown() override {
        scene.Clear();
        eng::TweenManager::Clear();
        // The paused cases leave the time scale at 0, which would otherwise carry over into the
        // next test.
        eng::Time::SetTimeScale(1);
    }
    ScaleObject* Make() {
        eng::Node* n = scene.CreateNode("Zoomed");
        // Starting from zero lets the check during the wait catch any early movement.
        n->SetLocalScale({0, 0, 0});
        return n->AddComponent<ScaleObject>();
    }
};

TEST_F(ScaleObjectTest, WaitsThenScalesOnTheRealClockAndCallsBackOnce) {
    struct Case {
        const char* what;
        float timeScale, delay, duration, end;
    };
    for (const Case& c : {Case{"a running game", 1, 0.5f, 0.25f, 1.0f}, Case{"a paused game", 0, 0.5f, 0.25f, 1.0f},
                          Case{"no wait, a shrink", 1, 0, 0.5f, 0.3f}, Case{"a negative wait and length", 0, -1, -1, 0.8f}}) {
        SCOPED_TRACE(c.what);
        eng::Time::SetTimeScale(c.timeScale);
        ScaleObject* s = Make();
        int calls = 0;
        s->DoScale(c.delay, c.duration, c.end, [&calls] { ++calls; });
        if (c.delay > 0) {
            Seconds(c.delay - 0.1);
            EXPECT_FLOAT_EQ(s->node()->LocalScale().x, 0) << "nothing moves during the wait";
        }
        // Negative times count as zero here: the -1, -1 case gets just 0.2 s to reach 0.8 and call
        // back.
        Seconds(std::max(0.0f, c.delay) + std::max(0.0f, c.duration) + 0.2);
        EXPECT_FLOAT_EQ(s->node()->LocalScale().x, c.end);
        EXPECT_FLOAT_EQ(s->node()->LocalScale().y, c.end);
        EXPECT_EQ(calls, 1);
        Seconds(1);
        EXPECT_EQ(calls, 1) << "the end is told once";
        scene.Clear();
    }
}

TEST_F(ScaleObjectTest, ANodeGoneDuringTheWaitOrTheZoomEndsItQuietly) {
    // With a 0.5 s wait and a 0.5 s zoom, 0.2 falls in the wait and 0.6 falls 0.1 s into the zoom.
    for (float goneAfter : {0.2f, 0.6f}) {
        SCOPED_TRACE(goneAfter);
        ScaleObject* s = Make();
        int calls = 0;
        s->DoScale(0.5f, 0.5f, 1.0f, [&calls] { ++calls; });
        Seconds(goneAfter);
        scene.Destroy(s->node());
        // Runs well past 1.0 s, when the callback would have been due.
        Seconds(1.5);
        EXPECT_EQ(calls, 0) << "no end is told for a zoom that never finished";
        scene.Clear();
    }
}

}  // namespace
