// The controller's loss sequence by trap kind and family, in a real play scene: when
// the common loss effects run, when the level ends, whether the character is dropped
// and whether the level's ending mechanisms are told; a kind outside the list does
// nothing at all.
#include <string>
#include <vector>

#include "game/meta/SectionSettings.h"

#include "engine/core/TypeBuilder.h"
#include "game/objects/Trap.h"
#include "game/puzzle/Feature.h"
#include "game/puzzle/PuzzleFx.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

namespace puzzletest {

namespace {
int& FeatureOffs() {
    static int n = 0;
    return n;
}
int& TrapCatches() {
    static int n = 0;
    return n;
}
}  // namespace

class DispatchSpyFeature : public Feature {
    GLOAM_COMPONENT_DERIVED(DispatchSpyFeature, Feature)
public:
    void Deactivate() override {
        isActivated = false;
        ++FeatureOffs();
    }
};
GLOAM_DEFINE_COMPONENT_AS(DispatchSpyFeature, "TrapDispatchSpyFeature")

class DispatchSpyTrap : public Trap {
    GLOAM_COMPONENT_DERIVED(DispatchSpyTrap, Trap)
public:
    void ActiveTrap() override {
        isActivated = false;
        ++TrapCatches();
    }
};
GLOAM_DEFINE_COMPONENT_AS(DispatchSpyTrap, "TrapDispatchSpyTrap")

class TrapDispatch : public PlayScene {
protected:
    struct Timeline {
        int actionFrame = -1;  // the common loss effects ("sfx_fail_sound")
        int endFrame = -1;     // OnEndGame(false)
        std::vector<std::string> heads;
    };
    std::string Head() {
        auto* h = player() ? player()->skeletonHead.Get() : nullptr;
        return h ? h->CurrentAnimationName(0) : "";
    }
};

TEST_F(TrapDispatch, EachFamilyRunsItsOwnTimingsAndTellsTheEndingMechanisms) {
    struct Case {
        TrapType type;
        bool hanging;
        int action, end;       // frames after TrapHandler (60 a second)
        bool dropped;          // both hands dynamic after the call
        int featureOffs;
        const char* headPrefix;  // a head animation the sequence plays ("" for none asked)
    };
    const std::vector<Case> cases = {
        {TrapType::Normal, true, 60, 90, true, 1, "z-roi"},
        {TrapType::Lazer, false, 30, 60, false, 1, ""},
        {TrapType::Normal2, true, 60, 90, true, 0, "z-roi"},
        {TrapType::Normal2, false, 30, 60, false, 0, ""},
        {TrapType::Boom, true, 30, 90, true, 1, "z-lose3"},
        {TrapType::Boom, false, 30, 60, false, 1, "z-lose3"},
        {TrapType::Eggs, true, 30, 90, true, 1, "z-roi"},
        {TrapType::Eggs, false, 30, 60, false, 1, ""},
        {TrapType::Teacher, true, 6, 96, false, 1, ""},
        {TrapType::Girl, false, 6, 96, false, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.hanging ? " hanging" : " falling"));
        SectionSettings::SetBiggestPlayLevel(4);
        Play(4);
        Seconds(0.3);
        ASSERT_NE(level(), nullptr);
        FeatureOffs() = 0;
        for (int i = 0; i < 2; ++i) {
            auto* f = scene.CreateNode("feature", level()->node())->AddComponent<DispatchSpyFeature>();
            level()->endingFeatures.push_back(eng::Ref<Feature>(f));
        }
        if (!c.hanging) right()->SetRigidbodyKinematic(false, 1);
        gc()->IsEnding = true;
        level()->IsMoving = true;
        PuzzleFx::PlaySound("sfx_none");
        gc()->TrapHandler(c.type);
        // Only a drop or a guard's catch stops the level's move; a falling character falls on.
        bool guard = c.type == TrapType::Teacher || c.type == TrapType::Girl;
        EXPECT_EQ(level()->IsMoving, !(c.dropped || guard));
        bool dynamic = !left()->IsKinematic() && !right()->IsKinematic();
        EXPECT_EQ(dynamic, c.dropped);
        Timeline t;
        bool headSeen = Head().rfind(c.headPrefix, 0) == 0;
        for (int i = 1; i <= 120 && t.endFrame < 0; ++i) {
            Frame();
            if (t.actionFrame < 0 && PuzzleFx::LastSound() == "sfx_fail_sound") t.actionFrame = i;
            if (!gc()->IsPlaying) t.endFrame = i;
            else headSeen = headSeen || Head().rfind(c.headPrefix, 0) == 0;
        }
        EXPECT_NEAR(t.actionFrame, c.action, 1);
        EXPECT_NEAR(t.endFrame, c.end, 1);
        EXPECT_EQ(FeatureOffs(), c.featureOffs * 2);
        EXPECT_TRUE(headSeen) << c.headPrefix;
        Seconds(1.0);  // the replay
    }
}

TEST_F(TrapDispatch, AKindOutsideTheListCatchesNothingAndEndsNothing) {
    SectionSettings::SetBiggestPlayLevel(4);
    Play(4);
    Seconds(0.3);
    ASSERT_NE(level(), nullptr);
    auto* trap = scene.CreateNode("trap", level()->node())->AddComponent<DispatchSpyTrap>();
    TrapCatches() = 0;
    trap->trapType = static_cast<TrapType>(22);
    gc()->ActiveTrap(trap);
    EXPECT_EQ(TrapCatches(), 0);
    EXPECT_TRUE(trap->isActivated);
    trap->trapType = TrapType::Spider;
    gc()->ActiveTrap(trap);
    EXPECT_EQ(TrapCatches(), 1);

    PuzzleFx::PlaySound("sfx_none");
    gc()->TrapHandler(static_cast<TrapType>(-1));
    gc()->TrapHandler(static_cast<TrapType>(99));
    Seconds(2.0);
    EXPECT_TRUE(gc()->IsPlaying);
    EXPECT_EQ(PuzzleFx::LastSound(), "sfx_none");
    EXPECT_TRUE(left()->IsKinematic());
}

TEST_F(TrapDispatch, HangingMeansBothHandsKinematic) {
    SectionSettings::SetBiggestPlayLevel(4);
    Play(4);
    Seconds(0.3);
    ASSERT_NE(level(), nullptr);
    EXPECT_TRUE(Trap::IsHanging(player()));
    // The right hand alone flying is a falling character too (the left one still hangs).
    right()->SetRigidbodyKinematic(false, 1);
    EXPECT_FALSE(Trap::IsHanging(player()));
    right()->SetRigidbodyKinematic(true, 1);
    left()->SetRigidbodyKinematic(false, 1);
    EXPECT_FALSE(Trap::IsHanging(player()));
    EXPECT_FALSE(Trap::IsHanging(nullptr));
}

}  // namespace puzzletest
