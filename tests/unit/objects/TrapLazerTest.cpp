// The laser's beam in a real play scene: a beam with no direction is its start point
// alone (drawn and collided as such, with no division by a zero length), and an open
// beam, with its own trigger lying along it, ends maxLength away.
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "game/meta/SectionSettings.h"
#include "game/objects/TrapLazer.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

namespace puzzletest {

class TrapLazerBeam : public PlayScene {
protected:
    TrapLazer* MakeLaser(eng::Vec2 at, eng::Vec2 aim) {
        eng::Node* root = scene.CreateNode("laser", level()->node());
        root->SetPosition({at.x, at.y, 0});
        root->AddComponent<eng::LineRenderer>();
        auto* laser = root->AddComponent<TrapLazer>();
        eng::Node* start = scene.CreateNode("start", root);
        eng::Node* dir = scene.CreateNode("aim", root);
        start->SetPosition({at.x, at.y, 0});
        dir->SetPosition({aim.x, aim.y, 0});
        eng::Node* beam = scene.CreateNode("beam", root);
        beam->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
        auto* edge = beam->AddComponent<eng::EdgeCollider2D>();
        edge->SetTrigger(true);
        laser->startpoint = eng::Ref<eng::Node>(start);
        laser->directionpoint = eng::Ref<eng::Node>(dir);
        laser->edgeCollider2D = eng::Ref<eng::EdgeCollider2D>(edge);
        return laser;
    }
};

TEST_F(TrapLazerBeam, NoDirectionDrawsTheStartAloneAndAnOpenBeamEndsAtItsLength) {
    SectionSettings::SetBiggestPlayLevel(4);
    Play(4);
    Seconds(0.3);
    ASSERT_NE(level(), nullptr);
    // High above everything of the level, aimed straight up: nothing to meet.
    TrapLazer* still = MakeLaser({0, 40}, {0, 40});
    TrapLazer* open = MakeLaser({0, 45}, {0, 46});
    Frame(3);
    ASSERT_EQ(still->targets.size(), 1u);
    EXPECT_EQ(still->lineRenderer.Get()->positions.size(), 1u);
    ASSERT_EQ(open->targets.size(), 2u);
    EXPECT_NEAR(open->targets[1].y, 45 + open->maxLength, 1e-3);
    EXPECT_TRUE(open->isShoot);
    EXPECT_TRUE(gc()->IsLive());
}

}  // namespace puzzletest
