// The rooftop levels' pieces in a real level: the rival climbs his own pegs once the
// character moves and nothing of his own (hands, arms, body) trips his catch or any
// trap, while a hand of the player's on him loses to him; fireworks with onWin burst
// when the level is won, and only then; a row of chimney fires does not flicker in unison.
#include <set>

#include "engine/core/Scene.h"
#include "game/meta/SectionSettings.h"
#include "game/objects/DelayAnimation.h"
#include "game/objects/EffectComplete.h"
#include "game/objects/Enemy.h"
#include "game/objects/TrapEnemy.h"
#include "game/puzzle/HandController.h"
#include "game/puzzle/Node.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

namespace puzzletest {

class RooftopTraps : public PlayScene {
protected:
    void Open(int n) {
        GameController::levelSource = nullptr;  // the shipped level itself, not the fixture's
        SectionSettings::SetBiggestPlayLevel(n);
        Play(n);
        Seconds(0.6);
        ASSERT_NE(level(), nullptr);
        ASSERT_EQ(level()->node()->name, "Level_" + std::to_string(n));
    }
    Enemy* Rival() {
        std::vector<Enemy*> all = scene.FindObjectsOfType<Enemy>();
        return all.size() == 1 ? all[0] : nullptr;
    }
};

TEST_F(RooftopTraps, TheRivalClimbsHisPegsWithoutTrippingAnything) {
    Open(94);
    Enemy* rival = Rival();
    ASSERT_NE(rival, nullptr);
    PlayerController* rig = rival->player.Get();
    ASSERT_NE(rig, nullptr);
    Node* first = rig->leftHand.Get()->currentNode.Get();
    ASSERT_NE(first, nullptr);
    Seconds(2);
    EXPECT_FALSE(rival->active) << "he waits for the first move";
    EXPECT_EQ(rig->leftHand.Get()->currentNode.Get(), first);
    level()->IsMoving = true;
    Seconds(5);
    EXPECT_TRUE(rival->active);
    EXPECT_EQ(rival->index, static_cast<int>(rival->Nodes.size())) << "he reached the top of his pegs";
    // His hands hold his last two pegs, whichever hand made the last reach.
    std::set<Node*> held = {rig->leftHand.Get()->currentNode.Get(), rig->rightHand.Get()->currentNode.Get()};
    EXPECT_EQ(held, (std::set<Node*>{rival->Nodes[rival->Nodes.size() - 2].Get(), rival->Nodes.back().Get()}));
    EXPECT_FALSE(gc()->IsEnding) << "his own hands and arms swept his catch on the way";
    EXPECT_EQ(level()->Outcome(), "");
}

TEST_F(RooftopTraps, APlayersHandOnTheRivalLosesToHim) {
    Open(94);
    Enemy* rival = Rival();
    ASSERT_NE(rival, nullptr);
    eng::Vec2 body = rival->player.Get()->GetBodyPos();
    eng::Vec2 from = left()->Position2D();
    Press(from);
    MoveTo(from, body, 0.6);
    Seconds(0.3);
    EXPECT_EQ(level()->Outcome(), "trap");
    EXPECT_EQ(Trap::Last().kind, TrapType::Enemy);
    Release(body);
}

TEST_F(RooftopTraps, FireworksBurstOnTheWinOnly) {
    Open(98);
    EffectComplete* fx = scene.FindObjectOfType<EffectComplete>();
    ASSERT_NE(fx, nullptr);
    ASSERT_FALSE(fx->listParticles.empty());
    Seconds(1);
    for (auto& p : fx->listParticles) EXPECT_FALSE(p.Get()->isPlaying());
    level()->SetOutcome("drop-loss");
    Seconds(0.2);
    for (auto& p : fx->listParticles) EXPECT_FALSE(p.Get()->isPlaying());
    level()->SetOutcome("win");
    Seconds(0.2);
    EXPECT_TRUE(fx->played);
    for (auto& p : fx->listParticles) EXPECT_TRUE(p.Get()->isPlaying());
}

TEST_F(RooftopTraps, ARowOfChimneyFiresFlickersOutOfStep) {
    Open(96);
    std::vector<DelayAnimation*> fires = scene.FindObjectsOfType<DelayAnimation>();
    ASSERT_EQ(fires.size(), 3u);
    for (DelayAnimation* d : fires) ASSERT_NE(d->_animSkeleton.Get(), nullptr) << "each offsets its own flames";
    EXPECT_FALSE(fires[0]->_delay == fires[1]->_delay && fires[1]->_delay == fires[2]->_delay);
}

}  // namespace puzzletest
