/*
 * Runs the skeleton components inside a scene, where time comes from whole frames instead of
 * direct updates. Each test sets fields or starts animations on a component, steps the scene with
 * Frame at 60 frames to the second, then reads the skeleton back through GetSkeleton. The pose is
 * sampled lazily, so when a read happens relative to a frame matters to several tests. The rig is
 * loaded by path from a scratch asset folder, and game time is global, so it is reset before and
 * after each test.
 */
#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/unit/anim/AnimFixture.h"
#include "tests/unit/support/SceneFrameTest.h"

namespace {

class SkeletonAnimationTest : public SceneFrameTest {
protected:
    void SetUp() override {
        eng::Time::Reset();
        node = scene.CreateNode("Rig");
        rig = node->AddComponent<eng::SkeletonAnimation>();
        rig->skeletonData = "Skeletons/rig";
    }
    void TearDown() override {
        // Nodes go before the scratch assets do: members are destroyed after TearDown, so the
        // components never outlive the folder they loaded from.
        scene.Clear();
        eng::Time::Reset();
    }
    std::string Shown(const char* slot) {
        eng::Skeleton* sk = rig->GetSkeleton();
        const auto* a = sk->AttachmentOf(sk->Data().FindSlot(slot));
        return a ? a->sprite : std::string("(none)");
    }
    float HeadRotation() {
        eng::Skeleton* sk = rig->GetSkeleton();
        return sk->Bone(sk->Data().FindBone("head")).rotation;
    }

    animtest::ScratchAssets assets;
    eng::Node* node = nullptr;
    eng::SkeletonAnimation* rig = nullptr;
};

TEST_F(SkeletonAnimationTest, AdvancesInTheAnimationPhaseByGameTimeWithItsOwnScale) {
    rig->SetAnimation(0, "walk", true);
    Frame(30);
    EXPECT_NEAR(rig->TrackTime(0), 0.5f, 1e-4);
    EXPECT_NEAR(HeadRotation(), 10 + 20, 1e-3) << "the pose is this frame's";

    // Thirty frames are half a second, and at half speed they add 0.25 to the 0.5 already played.
    // At 0.75 the head's key value is 40 * 0.75 = 30.
    eng::Time::SetTimeScale(0.5f);
    Frame(30);
    EXPECT_NEAR(rig->TrackTime(0), 0.75f, 1e-4) << "game time, so the game's time scale slows it";
    eng::Time::SetTimeScale(1);

    rig->timeScale = 0;  // the level's end freeze
    Frame(30);
    EXPECT_NEAR(rig->TrackTime(0), 0.75f, 1e-4);
    EXPECT_NEAR(HeadRotation(), 10 + 30, 1e-3);
    rig->timeScale = 1;

    node->SetActive(false);
    Frame(30);
    EXPECT_NEAR(rig->TrackTime(0), 0.75f, 1e-4) << "an inactive skeleton does not advance";
}

TEST_F(SkeletonAnimationTest, TheFramesPoseIsWhatAReaderSeesHoweverLateItReads) {
    // The pose is sampled when first read; it must be the one of the frame's own time.
    eng::TrackEntryPtr walk = rig->SetAnimation(0, "walk", true);
    Frame(30);
    // Set after the frame but before anything has read its pose. A pose sampled from the live
    // entry at read time would show 0.25 here, not 0.5.
    walk->SetTrackTime(0.25);  // for the next frame; this one stays at 0.5
    walk->loop = false;
    EXPECT_NEAR(HeadRotation(), 10 + 20, 1e-3);
    Frame(1);
    EXPECT_NEAR(HeadRotation(), 10 + 10, 1e-3) << "the next frame shows the time that was set";

    // A pose changed by hand lasts until the next frame, which poses afresh.
    eng::Skeleton* sk = rig->GetSkeleton();
    sk->Bone(sk->Data().FindBone("head")).rotation = 99;
    // Asking for the bounds also needs the pose; it must use the one already sampled and not pose
    // again over the edit.
    rig->Bounds();  // a reader between the edit and the next frame
    EXPECT_NEAR(HeadRotation(), 99, 1e-3);
    Frame(1);
    EXPECT_NE(HeadRotation(), 99);
}

TEST_F(SkeletonAnimationTest, SkinSwapShowsAtOnceAndKeepsTheAnimationTime) {
    rig->SetAnimation(0, "walk", true);
    // Twelve frames are 0.2 s, so the head stands at 10 + 40 * 0.2 = 18, well apart from the setup
    // pose's 10.
    Frame(12);
    float before = rig->TrackTime(0);
    EXPECT_EQ(Shown("body"), "Parts/body");
    EXPECT_EQ(Shown("hat"), "(none)") << "the default skin has no hat";

    ASSERT_TRUE(rig->SetSkin("red-dark"));
    rig->SetToSetupPose();
    EXPECT_EQ(Shown("body"), "Parts/body_red") << "from the base skin";
    EXPECT_EQ(Shown("hat"), "Parts/hat_red");
    EXPECT_EQ(Shown("face"), "Parts/face_dark") << "the skin's own";
    EXPECT_EQ(Shown("eyes"), "Parts/eyes_open") << "falls back to the default skin";
    EXPECT_EQ(rig->TrackTime(0), before);
    EXPECT_EQ(rig->CurrentAnimationName(0), "walk");
    EXPECT_NEAR(HeadRotation(), 10 + 40 * before, 1e-3) << "re-applied, not left in the setup pose";

    std::vector<std::string> lines;
    eng::Log::ResetOnce();
    eng::Log::SetSink([&](eng::LogLevel, std::string_view src, const std::string& m) {
        if (src == "anim") lines.push_back(m);
        return false;
    });
    // An unknown skin is refused and leaves the current one in place; asking twice still logs one
    // line.
    EXPECT_FALSE(rig->SetSkin("char-99"));
    EXPECT_FALSE(rig->SetSkin("char-99"));
    eng::Log::SetSink(nullptr);
    EXPECT_EQ(rig->SkinName(), "red-dark");
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(SkeletonAnimationTest, AlphaAndTintReachEverySlot) {
    rig->SetAnimation(0, "curves", false);
    rig->SetTrackTime(0, 0.5f);  // eyes alpha keyed to 0.5, face colour keyed
    rig->SetColor({1, 0.5f, 1, 1});
    // Comes after SetColor, whose colour carries an alpha of 1 and would otherwise undo the fade.
    rig->SetAlpha(0.4f);
    Frame(1);
    eng::Skeleton* sk = rig->GetSkeleton();
    sk->color = rig->color;  // the drawing copies the tint in the same way
    // The expected values use each slot's own colour, so the check holds for keyed and unkeyed
    // slots alike. For the eyes, 0.4 from the component times 0.5 from the key gives 0.2.
    for (size_t i = 0; i < sk->SlotCount(); ++i) {
        eng::Color c = sk->FinalColor(static_cast<int>(i));
        EXPECT_NEAR(c.a, 0.4f * sk->Slot(static_cast<int>(i)).color.a, 1e-5) << sk->Data().slots[i].name;
        EXPECT_NEAR(c.g, 0.5f * sk->Slot(static_cast<int>(i)).color.g, 1e-5) << sk->Data().slots[i].name;
    }
    EXPECT_NEAR(sk->FinalColor(sk->Data().FindSlot("eyes")).a, 0.2f, 1e-5);
}

TEST_F(SkeletonAnimationTest, HighlightPatternPlaysOnceThenHidesItself) {
    // Show, play once, hide on completion and drop the handler: the hand's latch flash.
    int completions = 0;
    auto play = [&] {
        node->SetActive(true);
        int id = 0;
        // The lambda reads the id through a pointer, as it has no value yet when the lambda is
        // built. The local stays alive because the completion, 0.5 s in, falls within the 60
        // frames run before play returns.
        id = rig->AddCompleteListener([&, idCopy = &id](eng::TrackEntry&) {
            ++completions;
            node->SetActive(false);
            rig->RemoveListener(*idCopy);
        });
        rig->SetAnimation(0, "once", false);
        Frame(60);
    };
    play();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(node->ActiveSelf());
    // Registers a second listener. Had the first one stayed, this flash would count twice and the
    // total would be 3.
    play();
    EXPECT_EQ(completions, 2) << "a second latch flashes again, with one call per flash";
}

TEST_F(SkeletonAnimationTest, InitialFieldsApplyWhenTheDataLoadsAndClonesStartAfresh) {
    eng::Node* tmpl = scene.CreateNode("Template");
    auto* s = tmpl->AddComponent<eng::SkeletonAnimation>();
    s->skeletonData = "Skeletons/rig";
    s->initialSkin = "red";
    s->initialAnimation = "walk";
    s->loop = true;
    // The fields were filled in after AddComponent and still take effect, because the data loads
    // later than that. Six frames put the original at 0.1 s before it is cloned.
    Frame(6);
    EXPECT_EQ(s->SkinName(), "red");
    EXPECT_EQ(s->CurrentAnimationName(0), "walk");
    eng::Node* copy = scene.Instantiate(*tmpl);
    auto* c = copy->GetComponent<eng::SkeletonAnimation>();
    ASSERT_NE(c, s);
    EXPECT_EQ(c->TrackTime(0), 0.0f) << "a clone plays its own initial animation from the start";
    Frame(6);
    EXPECT_NEAR(c->TrackTime(0), 0.1f, 1e-4);
    EXPECT_NEAR(s->TrackTime(0), 0.2f, 1e-4);
}

TEST_F(SkeletonAnimationTest, UiSkeletonSwapsItsDataAndKeepsItsListeners) {
    animtest::ScratchAssets* a = &assets;
    a->Write("Skeletons/singer.skel.json", R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "look", "bone": "root", "attachment": "look"}],
      "skins": [{"name": "default", "attachments": {"look": {"look": {"sprite": "Parts/singer"}}}}],
      "animations": {"sing": {"duration": 0.25}}
    })");
    eng::Node* n = scene.CreateNode("Slot");
    auto* g = n->AddComponent<eng::SkeletonGraphic>();
    g->skeletonData = "Skeletons/rig";
    int completions = 0;
    // Added while the component still names the rig, so it has to survive the swap of data below
    // to count anything.
    g->AddCompleteListener([&](eng::TrackEntry&) { ++completions; });
    g->SetAnimation(0, "walk", true);
    ASSERT_TRUE(g->SetSkeletonData("Skeletons/singer"));
    EXPECT_EQ(g->CurrentAnimationName(0), "") << "the old tracks belong to the old data";
    EXPECT_FALSE(g->HasAnimation("walk"));
    g->SetAnimation(0, "sing", true);
    // One second of a 0.25 s loop gives four completions. No frame ran while the walk was set, so
    // none of them come from it.
    Frame(60);
    EXPECT_EQ(completions, 4);
    EXPECT_FALSE(g->SetSkeletonData("Skeletons/nobody")) << "missing data is reported, not fatal";
    // The failed swap also drops the earlier data: "sing" belonged to it and can no longer be
    // played.
    EXPECT_EQ(g->SetAnimation(0, "sing", true), nullptr);
    // Frames must still run on a component that has no skeleton to update.
    Frame(2);
}

}  // namespace
