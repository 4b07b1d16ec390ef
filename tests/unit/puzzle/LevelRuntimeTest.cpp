// The level's own rules in a real play scene: which end sequence a landing plays and
// whom it tells, on which clock; the balloon's drop and the revive of a special level;
// the free-node search of a revive and the balloon's end check; the lightning.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/objects/FxPlayer.h"
#include "game/puzzle/Feature.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/Node.h"
#include "game/puzzle/PuzzleRules.h"
#include "game/objects/Trap.h"
#include "game/results/RevivePopup.h"
#include "game/screens/UIController.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using eng::Vec2;

namespace puzzletest {

namespace {
// What the level told its mechanisms and traps, in order. Kept outside the level,
// which is destroyed when a loss replays it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
}  // namespace

class RuntimeSpyFeature : public Feature {
    GLOAM_COMPONENT_DERIVED(RuntimeSpyFeature, Feature)
public:
    std::string tag;
    void ActiveFeature() override { Note("win"); }
    void Deactivate() override { Note("off"); }
    void ActionLose2() override { Note("lose2"); }
    void ActionLoseType(const std::vector<int>& list) override {
        std::string s = "stars";
        for (int i : list) s += " " + std::to_string(i);
        Note(s);
    }

private:
    void Note(const std::string& what) {
        isActivated = false;
        Calls().push_back(tag + ":" + what);
    }
};
GLOAM_DEFINE_COMPONENT_AS(RuntimeSpyFeature, "LevelRuntimeSpyFeature")

// A star group that has collected its first and third star.
class RuntimeSpyStars : public Items {
    GLOAM_COMPONENT_DERIVED(RuntimeSpyStars, Items)
public:
    void OnCreated() override {
        Items::OnCreated();
        itemsType = ItemsType::StarGroup;
    }
    std::vector<int> LoseReason() const override { return {0, 2}; }
};
GLOAM_DEFINE_COMPONENT_AS(RuntimeSpyStars, "LevelRuntimeSpyStars")

class LevelRuntime : public PlayScene {
protected:
    void SetUp() override {
        PlayScene::SetUp();
        Calls().clear();
        GameController::IsPlaySpecialLevel = false;
    }
    void TearDown() override {
        GameController::IsPlaySpecialLevel = false;
        PlayScene::TearDown();
    }

    template <class T> T* Attach(const std::string& name) {
        eng::Node* n = scene.CreateNode(name, level()->node());
        return n->AddComponent<T>();
    }
    // Two mechanisms, so the order of the calls to each of them shows.
    void AttachFeatures() {
        for (const char* tag : {"A", "B"}) {
            auto* f = Attach<RuntimeSpyFeature>(std::string("feature") + tag);
            f->tag = tag;
            level()->endingFeatures.push_back(eng::Ref<Feature>(f));
        }
    }
    // A loss replays the level soon after, so watch for the end frame by frame.
    bool EndsWithin(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            Frame();
            if (!gc()->IsPlaying) return true;
        }
        return false;
    }
    RevivePopup* Revive() { return UIController::Instance ? UIController::Instance->revivePopup.Get() : nullptr; }
};

enum class Pick { Collected, Missing, StarsMissing };

TEST_F(LevelRuntime, ALandingInTheFinishPlaysWinOrTheLossOfTheFirstMissingGroup) {
    struct Case {
        const char* what;
        std::vector<Pick> items;
        std::string outcome;
        std::vector<std::string> calls;
        bool trapArmed;
        int biggestAfter;
    };
    const std::vector<Case> cases = {
        {"no items", {}, "win", {"A:win", "B:win"}, false, 5},
        {"every group collected", {Pick::Collected, Pick::Collected}, "win", {"A:win", "B:win"}, false, 5},
        {"an item group left", {Pick::Collected, Pick::Missing, Pick::StarsMissing}, "item-loss", {"A:off", "B:off"}, true, 4},
        {"stars left first",
         {Pick::StarsMissing, Pick::Missing},
         "star-loss",
         {"A:off", "A:stars 0 2", "B:off", "B:stars 0 2"},
         true,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calls().clear();
        SectionSettings::SetBiggestPlayLevel(4);
        Play(4);
        Seconds(0.5);
        ASSERT_NE(level(), nullptr);
        AttachFeatures();
        Trap* trap = Attach<Trap>("trap");
        level()->traps.push_back(eng::Ref<Trap>(trap));
        level()->items.clear();
        for (size_t i = 0; i < c.items.size(); ++i) {
            Items* it = c.items[i] == Pick::StarsMissing ? Attach<RuntimeSpyStars>("stars" + std::to_string(i))
                                                          : Attach<Items>("item" + std::to_string(i));
            if (c.items[i] == Pick::Collected) it->Active();
            level()->items.push_back(eng::Ref<Items>(it));
        }

        level()->CheckWin2(true);
        level()->CheckWin2(false);  // a second landing changes nothing
        Seconds(0.5);
        EXPECT_EQ(level()->Outcome(), c.outcome);
        EXPECT_EQ(Calls(), c.calls);
        EXPECT_EQ(trap->isActivated, c.trapArmed) << "only a win disarms the traps";

        // The ending runs on the game clock: a popup that stops it holds the end back.
        eng::Time::SetTimeScale(0);
        Seconds(3);
        EXPECT_TRUE(gc()->IsPlaying);
        eng::Time::SetTimeScale(1);
        Seconds(0.9);  // 1.4 s of game time since the landing
        EXPECT_TRUE(gc()->IsPlaying) << "the level ends 1.6 s after the landing";
        EXPECT_TRUE(EndsWithin(0.4));
        EXPECT_EQ(SectionSettings::BiggestPlayLevel(), c.biggestAfter);
        Seconds(2);  // let a loss replay before the next case loads its level
    }
}

TEST_F(LevelRuntime, AFallElsewhereIsADropLossThatTellsTheMechanismsByLevel) {
    struct Case {
        const char* what;
        int levelNumber;
        bool hasLose2;
        bool bodyAtLose2;
        std::string outcome;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"a plain drop loss", 4, false, false, "drop-loss", {"A:off", "B:off"}},
        {"level 6 leaves its mechanisms as they are", 6, false, false, "drop-loss", {}},
        {"landing at the second loss spot", 4, true, true, "drop-loss2", {"A:lose2", "B:lose2"}},
        {"a second loss spot elsewhere", 4, true, false, "drop-loss", {"A:off", "B:off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calls().clear();
        Play(c.levelNumber);
        Seconds(0.5);
        ASSERT_NE(level(), nullptr);
        AttachFeatures();
        eng::Node* spot = scene.CreateNode("losePos2", level()->node());
        Vec2 body = player()->GetBodyPos();
        Vec2 at = c.bodyAtLose2 ? body + Vec2{1, -1} : body + Vec2{0, -20};
        spot->SetPosition({at.x, at.y, 0});
        level()->losePos2 = spot;
        level()->hasLose2 = c.hasLose2;

        level()->CheckWin2(false);
        EXPECT_FALSE(level()->IsMoving);
        Seconds(0.1);
        EXPECT_TRUE(Calls().empty()) << "the drop loss waits 0.2 s";
        Seconds(0.3);
        EXPECT_EQ(level()->Outcome(), c.outcome);
        EXPECT_EQ(Calls(), c.calls);
        Seconds(0.7);  // 1.1 s since the landing
        EXPECT_TRUE(gc()->IsPlaying);
        EXPECT_TRUE(EndsWithin(0.2));
        Seconds(2);
    }
}

TEST_F(LevelRuntime, ABalloonDropIsJudgedAtOnceEvenOnASpecialLevel) {
    Play(4);
    Seconds(1);
    GameController::IsPlaySpecialLevel = true;
    level()->DropHand(left());
    EXPECT_TRUE(gc()->IsLockHande);
    Seconds(0.15);
    EXPECT_FALSE(left()->IsKinematic());
    Seconds(1.85);
    ASSERT_NE(Revive(), nullptr);
    EXPECT_FALSE(Revive()->IsOpen()) << "nothing was recorded for a revive to restore";
    EXPECT_EQ(level()->Outcome(), "drop-loss");
}

TEST_F(LevelRuntime, ALetGoIsJudgedWhereTheBodyComesDownNotMidFall) {
    struct Case {
        const char* what;
        double pushed;      // seconds the body is kept falling after the let-go
        bool decidedEarly;  // the outcome is known before the push ends
    };
    // The usual wait here is 0.2 s + |body y - pad y| / 10 + 0.5 s (about 1.7 s).
    const std::vector<Case> cases = {
        {"still moving at the usual time: the judgement waits for the landing", 2.4, false},
        {"moving for ever: judged at the longest wait", 8.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(4);
        Seconds(1);
        level()->DropHand(left());
        eng::Ref<eng::Rigidbody2D> body = player()->body.Get()->GetComponent<eng::Rigidbody2D>();
        ASSERT_TRUE(body);
        bool decided = false;
        const eng::Vec3 aloft = body->node()->Position();
        // Held in mid-air, falling: it never comes down while this lasts (or until the
        // loss replays the level and the body is gone).
        for (int f = 0; f < static_cast<int>(c.pushed * 60) && body; ++f) {
            body->node()->SetPosition(aloft);
            body->SetVelocity({0, -3});
            Frame();
            decided = decided || (level() && !level()->Outcome().empty());
        }
        EXPECT_EQ(decided, c.decidedEarly);
        if (!c.decidedEarly) {
            // Let go of it: it falls to the grass, comes to rest and is judged there.
            for (int f = 0; f < 4 * 60 && level()->Outcome().empty(); ++f) Frame();
            EXPECT_EQ(level()->Outcome(), "drop-loss");
        }
        Seconds(3);
    }
}

TEST_F(LevelRuntime, BothGoldenPegsLetGoTogetherFromAStandstill) {
    Play(4);
    Seconds(0.5);
    // Nodes: n0, n1 held, n2 free, f0 (3, 2) and f1 (5, 2) the finish nodes.
    left()->SwithNode(level()->listNodes[3].Get(), [this] { level()->CheckWin(); });
    right()->SwithNode(level()->listNodes[4].Get(), [this] { level()->CheckWin(); });
    for (int f = 0; f < 60 && level()->Outcome() != "reached"; ++f) Frame();
    ASSERT_EQ(level()->Outcome(), "reached");
    eng::Rigidbody2D* body = player()->body.Get()->GetComponent<eng::Rigidbody2D>();
    // Swinging hard when the hands let go: the drop still goes straight down.
    bool released = false;
    for (int f = 0; f < 60 && !released; ++f) {
        body->SetVelocity({6, 0});
        Frame();
        released = !left()->IsKinematic() || !right()->IsKinematic();
    }
    ASSERT_TRUE(released);
    EXPECT_FALSE(left()->IsKinematic() || right()->IsKinematic()) << "both hands let go on the same frame";
    EXPECT_LT(std::fabs(body->velocity().x), 0.5f);
    Seconds(4);
}

TEST_F(LevelRuntime, ARevivedSpecialLevelPutsTheCharacterBackWithLongerArms) {
    Play(4);
    Seconds(1);
    GameController::IsPlaySpecialLevel = true;
    Node* leftNode = left()->currentNode.Get();
    Node* rightNode = right()->currentNode.Get();
    ASSERT_TRUE(leftNode && rightNode);
    // Let go well clear of every node, so the character falls.
    Press({0, 2});
    MoveTo({0, 2}, {-3, 4.5f}, 0.3);
    MoveTo({-3, 4.5f}, {-3, 4.5f}, 0.1);
    ASSERT_GT(Vec2::Distance(right()->Position2D(), rightNode->Position2D()), 2.0f);
    Release({-3, 4.5f});
    Vec2 bodyAtRelease = player()->GetBodyPos();
    Seconds(2.5);
    ASSERT_NE(Revive(), nullptr);
    ASSERT_TRUE(Revive()->IsOpen()) << "a fall outside the finish offers a revive";
    EXPECT_EQ(level()->Outcome(), "");
    EXPECT_LT(player()->GetBodyPos().y, bodyAtRelease.y - 2) << "the body had fallen";

    Revive()->Accept();
    EXPECT_LT(Vec2::Distance(player()->GetBodyPos(), bodyAtRelease), 0.2f) << "back where it let go";
    EXPECT_FALSE(gc()->IsEnding);
    EXPECT_FLOAT_EQ(left()->armLength, PuzzleRules::kReviveArmLength);
    EXPECT_FLOAT_EQ(right()->armLength, PuzzleRules::kReviveArmLength);
    Seconds(1);
    EXPECT_TRUE(gc()->IsPlaying);
    EXPECT_EQ(level()->Outcome(), "");
    EXPECT_TRUE(left()->IsKinematic() && right()->IsKinematic());
    EXPECT_EQ(left()->currentNode.Get(), leftNode);
    EXPECT_EQ(right()->currentNode.Get(), rightNode);
    EXPECT_LT(Vec2::Distance(right()->Position2D(), rightNode->Position2D()), 0.05f) << "slid back onto its node";
    EXPECT_TRUE(leftNode->hasHand && rightNode->hasHand);
}

TEST_F(LevelRuntime, FreeNodeSearchAndTheBalloonEndCheck) {
    Play(4);
    Seconds(0.5);
    // Nodes: n0 (-2, 2) and n1 (0, 2) held, n2 (-4, 2), f0 (3, 2), f1 (5, 2) free.
    struct Case {
        Vec2 at;
        int expected;  // index in listNodes, -1 for none
    };
    const std::vector<Case> cases = {
        {{0, 2}, 4},       // the last free node in range, not the nearest
        {{-13.9f, 2}, 2},
        {{-14, 2}, -1},    // exactly 10 away is out of range
        {{-2, 2}, 4},      // held nodes never count, however near
    };
    for (const Case& c : cases) {
        Node* want = c.expected >= 0 ? level()->listNodes[static_cast<size_t>(c.expected)].Get() : nullptr;
        EXPECT_EQ(level()->GetNode(c.at.x, c.at.y), want) << c.at.x;
    }

    // The balloon's end check: the level goes on while a hand holds a finish node.
    Node* f0 = level()->listNodes[3].Get();
    ASSERT_EQ(f0->nodeType, NodeType::Finish);
    left()->SwithNode(f0, {});
    Seconds(0.5);
    level()->CheckEnd();
    Seconds(1);
    EXPECT_TRUE(gc()->IsPlaying);
    // Off the finish nodes it ends the level 0.2 s later, on the real clock.
    left()->SwithNode(level()->listNodes[2].Get(), {});
    Seconds(0.5);
    eng::Time::SetTimeScale(0);
    level()->CheckEnd();
    Seconds(0.1);
    EXPECT_TRUE(gc()->IsPlaying);
    EXPECT_TRUE(EndsWithin(0.2));
    eng::Time::SetTimeScale(1);
}

TEST_F(LevelRuntime, LightningSmashesOnTheRealClockAndSkipsWhatIsGone) {
    Play(4);
    Seconds(0.5);
    eng::Node* crate = scene.CreateNode("crate", level()->node());
    eng::Node* bolt = scene.CreateNode("bolt", level()->node());
    eng::Node* gone = scene.CreateNode("gone", level()->node());
    gone->SetActive(false);
    level()->listBroken = {eng::Ref<eng::Node>(crate), eng::Ref<eng::Node>(gone)};
    level()->listLightning = {eng::Ref<eng::Node>(bolt)};
    Trap* sting = scene.CreateNode("sting", bolt)->AddComponent<Trap>();
    ASSERT_TRUE(sting->isActivated);
    // The power-up is used from the HUD, possibly while a popup stops the game clock.
    eng::Time::SetTimeScale(0);
    level()->DoLightning();
    Seconds(0.1);
    EXPECT_TRUE(crate->ActiveSelf() && bolt->ActiveSelf());
    // Still fading, but a struck trap catches nothing from the strike on.
    EXPECT_FALSE(sting->isActivated);
    Seconds(0.5);
    EXPECT_FALSE(crate->ActiveSelf());
    EXPECT_FALSE(bolt->ActiveSelf());
    EXPECT_FALSE(gone->ActiveSelf());
    eng::Time::SetTimeScale(1);

    // The break alone leaves the lightning targets standing.
    bolt->SetActive(true);
    crate->SetActive(true);
    level()->DoBroken();
    Seconds(0.6);
    EXPECT_FALSE(crate->ActiveSelf());
    EXPECT_TRUE(bolt->ActiveSelf());
}

// Breaking things goes through the one-shot effect player: one effect per target and
// one crack each, every part of the effect bursting a moment later, all of it gone
// after 2 s. A broken trap takes the same road.
TEST_F(LevelRuntime, BreakEffectsAreOneShotPlayersThatBurstEveryPartAndGoAway) {
    Play(4);
    Seconds(0.5);
    auto effects = [this] {
        std::vector<FxPlayer*> out;
        for (auto* fx : level()->node()->GetComponentsInChildren<FxPlayer>(true)) out.push_back(fx);
        return out;
    };
    eng::Node* crate = scene.CreateNode("crate", level()->node());
    eng::Node* barrel = scene.CreateNode("barrel", level()->node());
    crate->SetPosition({1, 2, 0});
    level()->listBroken = {eng::Ref<eng::Node>(crate), eng::Ref<eng::Node>(barrel)};
    level()->DoBroken();
    std::vector<FxPlayer*> fx = effects();
    ASSERT_EQ(fx.size(), 2u);
    EXPECT_EQ(PuzzleFx::LastSound(), "sfx_TRAP_BREAK");
    EXPECT_FLOAT_EQ(fx[0]->node()->Position().x, 1.0f);
    Seconds(0.05);
    auto parts = fx[0]->node()->GetComponentsInChildren<eng::ParticleSystem>(true);
    ASSERT_GE(parts.size(), 2u);  // chunks and dust
    for (auto* ps : parts) EXPECT_TRUE(ps->isPlaying());
    Seconds(2.0);
    EXPECT_TRUE(effects().empty());

    eng::Node* spikes = scene.CreateNode("spikes", level()->node());
    auto* trap = spikes->AddComponent<Trap>();
    Frame();
    trap->Broken();
    EXPECT_FALSE(trap->isActivated);
    ASSERT_EQ(effects().size(), 1u);
    Seconds(2.1);
    EXPECT_TRUE(effects().empty());
    EXPECT_FALSE(spikes->ActiveSelf());
}

}  // namespace puzzletest
