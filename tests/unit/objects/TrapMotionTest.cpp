// Movers among the traps with degenerate data: a saw blade whose two ends coincide
// stays put (no turn, no flip, no NaN), and a night visitor with a speed of 0 still
// reaches the body, a move of a second at least, without dividing by zero.
#include <cmath>

#include "game/meta/SectionSettings.h"
#include "game/objects/TrapDracula.h"
#include "game/objects/TrapSawBlade.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

namespace puzzletest {

class TrapMotion : public PlayScene {
protected:
    void SetUp() override {
        PlayScene::SetUp();
        SectionSettings::SetBiggestPlayLevel(4);
        Play(4);
        Seconds(0.3);
    }
};

TEST_F(TrapMotion, ASawBladeWithBothEndsInOnePlaceStaysPut) {
    ASSERT_NE(level(), nullptr);
    eng::Node* root = scene.CreateNode("saw", level()->node());
    eng::Node* a = scene.CreateNode("a", root);
    eng::Node* b = scene.CreateNode("b", root);
    a->SetPosition({2, 20, 0});
    b->SetPosition({2, 20, 0});
    eng::Node* blade = scene.CreateNode("blade", root);
    auto* saw = blade->AddComponent<TrapSawBlade>();
    saw->pos0 = eng::Ref<eng::Node>(a);
    saw->pos1 = eng::Ref<eng::Node>(b);
    saw->Skeleton = eng::Ref<eng::Node>(blade);
    Seconds(0.5);
    EXPECT_FALSE(saw->isMove);
    EXPECT_FLOAT_EQ(blade->Position().x, 2);
    EXPECT_FLOAT_EQ(blade->Position().y, 20);
    EXPECT_FLOAT_EQ(blade->LocalScale().y, 1);
    EXPECT_TRUE(std::isfinite(blade->Rotation()));
}

TEST_F(TrapMotion, ANightVisitorWithNoSpeedStillReachesTheBody) {
    ASSERT_NE(level(), nullptr);
    eng::Node* bat = scene.CreateNode("bat", level()->node());
    bat->SetPosition({4, 8, 0});
    auto* chaser = bat->AddComponent<TrapDracula>();
    chaser->speed = 0;
    level()->IsMoving = true;
    Seconds(1.2);
    EXPECT_TRUE(chaser->active);
    eng::Vec2 body = player()->GetBodyPos();
    EXPECT_TRUE(std::isfinite(bat->Position().x));
    EXPECT_LT(eng::Vec2::Distance(bat->Position().xy(), body), 0.5f);
}

}  // namespace puzzletest
