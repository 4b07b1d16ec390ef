// Movers among the traps with degenerate data: a saw blade whose two ends coincide
// stays put (no turn, no flip, no NaN), a night visitor with a speed of 0 still
// reaches the body, a move of a second at least, without dividing by zero, and a bomb
// belt keeps the pace and the fall its level sets, or its own for nonsense.
#include <cmath>

#include "game/meta/SectionSettings.h"
#include "game/objects/MoveBoom.h"
#include "game/objects/TrapBoom.h"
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

TEST_F(TrapMotion, ABombBeltKeepsThePaceAndTheFallItIsGiven) {
    ASSERT_NE(level(), nullptr);
    struct Belt {
        MoveBoom* belt;
        eng::Ref<eng::Node> front, back;
    };
    auto make = [&](const char* name, float y, float speed, float fall) {
        eng::Node* root = scene.CreateNode(name, level()->node());
        eng::Node* start = scene.CreateNode("start", root);
        eng::Node* end = scene.CreateNode("end", root);
        start->SetPosition({0, y, 0});
        end->SetPosition({1.2f, y, 0});
        auto bomb = [&](float x) {
            eng::Node* n = scene.CreateNode("bomb", root);
            n->SetPosition({x, y, 0});
            n->AddComponent<TrapBoom>()->fallTime = fall;
            return n;
        };
        eng::Node* back = bomb(0.3f);
        eng::Node* front = bomb(0.9f);  // 0.3 from the lip
        auto* belt = root->AddComponent<MoveBoom>();
        belt->pos0 = eng::Ref<eng::Node>(start);
        belt->pos2 = eng::Ref<eng::Node>(end);
        belt->go1 = eng::Ref<eng::Node>(back);
        belt->go2 = eng::Ref<eng::Node>(front);
        belt->speed = speed;
        return Belt{belt, eng::Ref<eng::Node>(front), eng::Ref<eng::Node>(back)};
    };
    Belt quick = make("quick", 20, 0.9f, 0.5f);  // at the lip in a third of a second
    Belt still = make("still", 24, 0, -1);       // no pace and no fall: the belt's own, 0.3 and 2 s
    Seconds(0.6);
    EXPECT_EQ(quick.belt->boom2.Get(), quick.back.Get()->GetComponent<TrapBoom>());  // the front one dropped
    EXPECT_EQ(still.belt->boom2.Get(), still.front.Get()->GetComponent<TrapBoom>());  // not yet at the lip
    Seconds(0.8);
    EXPECT_EQ(still.belt->boom2.Get(), still.back.Get()->GetComponent<TrapBoom>());  // dropped at 1 s
    Seconds(0.6);  // 2 s in: the quick fall burst at 0.8 s and was gone at 1.8 s; the other falls on
    EXPECT_FALSE(quick.front.Get());
    EXPECT_TRUE(still.front.Get());
}

}  // namespace puzzletest
