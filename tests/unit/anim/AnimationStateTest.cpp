/*
 * Checks how animation tracks advance, queue, fire callbacks and pose a skeleton, without a scene
 * or any files. The fixture parses the shared rig and builds a skeleton and an animation state on
 * the same data. Tests either run Update in fixed steps or set a track time directly; Apply then
 * writes the pose that Head, Body and the slots are read from. Pose reads therefore need an Apply
 * after the last change. Several tests repeat with coarse and fine steps, because results must not
 * depend on the frame rate.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "tests/unit/anim/AnimFixture.h"

namespace {

class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = animtest::Parse(animtest::kRig);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on null
        // data.
        ASSERT_TRUE(data);
        skeleton = std::make_unique<eng::Skeleton>(data);
        state = std::make_unique<eng::AnimationState>(data);
        head = data->FindBone("head");
        body = data->FindBone("body");
    }
    // Advance in equal steps, then pose.
    void Run(double seconds, double step) {
        // Rounds to the nearest count, since a quotient such as 3.3 / 0.02 may land just under 165
        // and truncation would lose a step.
        int n = static_cast<int>(seconds / step + 0.5);
        for (int i = 0; i < n; ++i) state->Update(static_cast<float>(step));
        state->Apply(*skeleton);
    }
    const eng::Skeleton::BonePose& Head() const { return skeleton->Bone(head); }
    const eng::Skeleton::BonePose& Body() const { return skeleton->Bone(body); }

    std::shared_ptr<eng::SkeletonData> data;
    std::unique_ptr<eng::Skeleton> skeleton;
    std::unique_ptr<eng::AnimationState> state;
    int head = -1, body = -1;
};

TEST_F(AnimationStateTest, KeysInterpolateByTheirCurveOverTheSetupPose) {
    // Head setup rotation is 10; keys add to it. Segment curves: 0-1 linear,
    // 1-2 stepped (holds 10 until 2), 2-3 InQuad (u^2).
    struct Case {
        float time, rotation;
    } cases[] = {
        {0.0f, 10}, {0.25f, 12.5f}, {1.0f, 20}, {1.5f, 20}, {1.99f, 20}, {2.0f, 30},
        {2.5f, 30 + 10 * 0.25f}, {3.0f, 40}, {7.0f, 40},  // held past the last key
    };
    for (const Case& c : cases) {
        // Set afresh for each case, so no case inherits time from the one before. At 2.5 the
        // InQuad segment is half way: 0.5 squared is 0.25, so the key value is 20 + 10 * 0.25 =
        // 22.5, and the setup's 10 makes 32.5.
        auto e = state->SetAnimation(0, "curves", false);
        e->SetTrackTime(c.time);
        state->Apply(*skeleton);
        EXPECT_NEAR(Head().rotation, c.rotation, 1e-4) << "t=" << c.time;
    }
    auto e = state->SetAnimation(0, "curves", false);
    // Half way through the first segments: translation is (1, -2) and scale is (2, 0.75) before
    // the setup pose comes in.
    e->SetTrackTime(0.5);
    state->Apply(*skeleton);
    // Translation adds to the setup (0, 1); scale multiplies the setup (1, 1).
    EXPECT_NEAR(Body().position.x, 1.0f, 1e-5);
    EXPECT_NEAR(Body().position.y, 1.0f - 2.0f, 1e-5);
    EXPECT_NEAR(Body().scale.x, 2.0f, 1e-5);
    EXPECT_NEAR(Body().scale.y, 0.75f, 1e-5);
    // Slot colour keys are absolute, alpha keys touch alpha only.
    int face = data->FindSlot("face"), eyes = data->FindSlot("eyes");
    EXPECT_NEAR(skeleton->Slot(face).color.r, 0.5f, 1e-5);
    // The face's setup alpha is 0.8; a six-digit colour key counts as opaque and replaces it. The
    // eyes have no colour key, so their red stays at the setup's 1.
    EXPECT_NEAR(skeleton->Slot(face).color.a, 1.0f, 1e-5);
    EXPECT_NEAR(skeleton->Slot(eyes).color.a, 0.5f, 1e-5);
    EXPECT_NEAR(skeleton->Slot(eyes).color.r, 1.0f, 1e-5);
}

TEST_F(AnimationStateTest, WorldTransformsComposeDownTheBoneChain) {
    // No track is set, so this gives the setup pose and the expected numbers follow from the rig
    // alone. The head's origin is at height 1 + 0.5 = 1.5.
    state->Apply(*skeleton);
    // head: at (0, 0.5) in body, rotated 10 and stretched x2, body at (0, 1).
    eng::Vec2 tip = Head().world.Apply({1, 0});
    EXPECT_NEAR(tip.x, 2 * std::cos(10 * eng::kDeg2Rad), 1e-5);
    EXPECT_NEAR(tip.y, 1.5f + 2 * std::sin(10 * eng::kDeg2Rad), 1e-5);
    // An attachment's own offset and rotation sit on top of its bone's.
    int face = data->FindSlot("face");
    eng::Affine2 m = skeleton->AttachmentTransform(face, *skeleton->AttachmentOf(face));
    // Only the face's offset can show here: its own 90 degree rotation turns about this very point
    // and leaves it in place.
    eng::Vec2 origin = m.Apply({0, 0});
    EXPECT_NEAR(origin.x, 0.2f * std::cos(10 * eng::kDeg2Rad), 1e-5);  // x 0.1 on a bone stretched x2
    EXPECT_NEAR(origin.y, 1.5f + 0.2f * std::sin(10 * eng::kDeg2Rad), 1e-5);
}

TEST_F(AnimationStateTest, CompletionOncePerLoopAndOnceForAOneShotAtAnyFrameRate) {
    for (double step : {1.0 / 60.0, 0.02, 0.3}) {
        // Removes the previous round's entries, whose handlers refer to counters that went out of
        // scope with that round.
        state->ClearTracks();
        int loops = 0, steps = 0, ends = 0, done = 0;
        auto walk = state->SetAnimation(0, "walk", true);
        // The handlers are attached after SetAnimation and still see the event at time 0, so that
        // event has to wait for an update. In 3.3 s "step" fires at 0, 0.5, 1, 1.5, 2, 2.5 and 3,
        // which makes seven, and the loops complete at 1, 2 and 3.
        walk->onComplete = [&](eng::TrackEntry&) { ++loops; };
        walk->onEvent = [&](eng::TrackEntry&, const eng::AnimEvent& ev) { steps += ev.name == "step"; };
        auto once = state->SetAnimation(1, "once", false);
        once->onComplete = [&](eng::TrackEntry&) { ++ends; };
        once->onEvent = [&](eng::TrackEntry&, const eng::AnimEvent& ev) { done += ev.name == "done"; };
        Run(3.3, step);  // 3.3 s: three whole loops, two events each plus the fourth loop's first
        EXPECT_EQ(loops, 3) << "step " << step;
        EXPECT_EQ(steps, 7) << "step " << step;
        EXPECT_EQ(ends, 1) << "step " << step;
        EXPECT_EQ(done, 1) << "an event on the very end of a one-shot still fires, step " << step;
        EXPECT_NEAR(walk->TrackTime(), 3.3, 1e-6) << "no time lost at loop ends, step " << step;
        // A finished one-shot holds its last pose.
        EXPECT_NEAR(Body().rotation, 90, 1e-4);
    }
}

TEST_F(AnimationStateTest, QueuedEntryStartsWithTheLeftoverTime) {
    // "once" is 0.5 s; the walk queued after it must begin where the overshoot says.
    for (double step : {0.02, 0.3}) {
        state->ClearTracks();
        state->SetAnimation(0, "once", false);
        // A delay of 0 waits for the whole of "once", while 0.25 counts from the start of the
        // looping walk, which has no end to wait for. The walk thus starts at 0.5 s and the nod at
        // 0.75 s.
        auto next = state->AddAnimation(0, "walk", true, 0);
        auto later = state->AddAnimation(0, "nod", false, 0.25f);  // 0.25 s into the walk
        // With a 0.3 step the second update goes from 0.3 to 0.6 and passes the end at 0.5 on the
        // way; the 0.1 left over must go to the walk.
        Run(0.6, step);
        ASSERT_EQ(state->GetCurrent(0), next) << step;
        EXPECT_NEAR(next->TrackTime(), 0.1, 1e-6) << step;
        Run(0.3, step);  // 0.9 s in all: the walk ran 0.4, the nod 0.15
        ASSERT_EQ(state->GetCurrent(0), later) << step;
        EXPECT_NEAR(later->TrackTime(), 0.15, 1e-6) << step;
    }
}

TEST_F(AnimationStateTest, HigherTracksOverrideOnlyTheChannelsTheyKey) {
    auto walk = state->SetAnimation(0, "walk", true);
    walk->SetTrackTime(0.5);
    // Both of the nod's keys are -30, so its pose is the same at whatever time it is sampled and
    // no track time needs setting.
    state->SetAnimation(1, "nod", true);
    state->Apply(*skeleton);
    EXPECT_NEAR(Head().rotation, 10 - 30, 1e-4) << "the nod owns the head's rotation";
    EXPECT_NEAR(Body().position.x, 0.5f, 1e-5) << "the walk still moves the body";
    state->ClearTrack(1);
    // The pose is rebuilt from the setup pose on each Apply, so a cleared track leaves nothing
    // behind in the channels it keyed.
    state->Apply(*skeleton);
    EXPECT_NEAR(Head().rotation, 10 + 20, 1e-4) << "cleared: the walk's rotation shows again";
    state->ClearTrack(0);
    state->Apply(*skeleton);
    EXPECT_NEAR(Head().rotation, 10, 1e-5) << "nothing playing: the setup pose";
    EXPECT_NEAR(Body().position.x, 0, 1e-5);
}

TEST_F(AnimationStateTest, AttachmentKeysSwitchAndHide) {
    state->SetAnimation(0, "blink", false);
    int eyes = data->FindSlot("eyes");
    struct Case {
        float time;
        const char* shows;  // nullptr: nothing
    } cases[] = {{0.1f, "eyes_open"}, {0.2f, "eyes_shut"}, {0.39f, "eyes_shut"}, {0.5f, nullptr}};
    for (const Case& c : cases) {
        state->GetCurrent(0)->SetTrackTime(c.time);
        state->Apply(*skeleton);
        const auto* a = skeleton->AttachmentOf(eyes);
        if (c.shows) {
            ASSERT_TRUE(a) << c.time;
            EXPECT_EQ(a->name, c.shows) << c.time;
        } else {
            EXPECT_EQ(a, nullptr) << c.time;
        }
    }
}

TEST_F(AnimationStateTest, CallbacksMayReplaceTheAnimationAndDropTheirListener) {
    // The thrower pattern: when the throw completes, go back to idle; the latch
    // highlight pattern: a listener that removes itself on the first completion.
    int selfRemoving = 0;
    int id = 0;
    // The id is captured by reference because it is known only once AddCompleteListener returns,
    // after the lambda is built.
    id = state->AddCompleteListener([&](eng::TrackEntry&) {
        ++selfRemoving;
        state->RemoveListener(id);
    });
    auto once = state->SetAnimation(0, "once", false);
    once->onComplete = [&](eng::TrackEntry& e) {
        e.onComplete = nullptr;  // clearing its own handler from inside it
        state->SetAnimation(0, "walk", true);
    };
    Run(0.6, 0.02);
    EXPECT_EQ(state->GetCurrent(0)->Name(), "walk");
    // Two more seconds let the looping walk complete again; a listener that was still registered
    // would push the count past 1.
    Run(2.0, 0.02);
    EXPECT_EQ(selfRemoving, 1);
}

TEST_F(AnimationStateTest, AliasesResolveAndUnknownNamesShowTheSetupPoseWithOneLine) {
    std::vector<std::string> lines;
    // The unknown name is logged once per process unless this is reset, so an earlier report could
    // otherwise hide the line counted here.
    eng::Log::ResetOnce();
    eng::Log::SetSink([&](eng::LogLevel, std::string_view source, const std::string& msg) {
        if (source == "anim") lines.push_back(msg);
        return false;
    });
    auto alias = state->SetAnimation(0, "z-07-1-win", true);
    ASSERT_TRUE(alias);
    EXPECT_EQ(alias->Name(), "z-07-1-win");
    EXPECT_EQ(alias->AnimationName(), "walk");
    Run(0.5, 0.1);
    EXPECT_NEAR(Body().position.x, 0.5f, 1e-5);

    // A failed SetAnimation returns null and also empties the track, which stops the walk that was
    // playing. Three tries must still log a single line.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(state->SetAnimation(0, "z-99-1-win", true), nullptr);
    Run(0.5, 0.1);
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    EXPECT_NEAR(Body().position.x, 0, 1e-6);
    EXPECT_NEAR(Head().rotation, 10, 1e-6);
    // The sink writes into the local vector, so it is removed while that vector still exists.
    eng::Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("z-99-1-win"), std::string::npos) << lines[0];
}

TEST_F(AnimationStateTest, ZeroTimeScaleFreezesTheTrack) {
    auto walk = state->SetAnimation(0, "walk", true);
    Run(0.25, 0.05);
    int events = 0;
    // Attached at 0.25 s, after the walk's event at 0 has gone by. The next one is due at 0.5, so
    // a single count would mean that time had moved.
    walk->onEvent = [&](eng::TrackEntry&, const eng::AnimEvent&) { ++events; };
    state->timeScale = 0;
    Run(2.0, 0.05);
    EXPECT_NEAR(walk->TrackTime(), 0.25, 1e-6);
    EXPECT_NEAR(Body().position.x, 0.25f, 1e-5);
    EXPECT_EQ(events, 0);
    // The state runs at full speed again, so only the entry's own scale can hold the track still.
    state->timeScale = 1;
    walk->timeScale = 0;
    Run(1.0, 0.05);
    EXPECT_NEAR(walk->TrackTime(), 0.25, 1e-6) << "an entry's own time scale freezes it too";
}

TEST_F(AnimationStateTest, TrackTimeSetFromOutsideIsWhatTheNextUpdateShows) {
    auto walk = state->SetAnimation(0, "walk", true);
    // Puts the walk under way first, so the set that follows is a jump within a running track and
    // not a choice of start time.
    Run(0.1, 0.1);
    walk->SetTrackTime(0.75);
    Run(0.1, 0.1);  // this update shows 0.75, not 0.85
    EXPECT_NEAR(walk->TrackTime(), 0.75, 1e-6);
    EXPECT_NEAR(Body().position.x, 0.75f, 1e-5);
    Run(0.1, 0.1);  // and then it plays on from there
    EXPECT_NEAR(walk->TrackTime(), 0.85, 1e-6);
}

}  // namespace
