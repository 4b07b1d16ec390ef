// Level objects in a real play scene, where a fault would not show in a scenario: star
// indexes from outside a decoration's or a star group's lists, and a one-shot effect
// whose burst is due after its own end, and a spinner that must stop with its trap.
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/objects/FeatureCamera.h"
#include "game/objects/FeatureEnd.h"
#include "game/objects/FxPlayer.h"
#include "game/objects/FixAngle.h"
#include "game/objects/MoveAround.h"
#include "game/objects/ObjectFollow.h"
#include "game/objects/Trap.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Items.h"
#include "game/puzzle/Level.h"
#include "game/objects/ItemStarGroup.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

namespace puzzletest {

class ObjectsTest : public PlayScene {
protected:
    eng::Node* Make(const char* name, bool active = true) {
        eng::Node* n = scene.CreateNode(name);
        n->SetActive(active);
        return n;
    }
};

TEST_F(ObjectsTest, EndingDecorationShowsOnlyTheStarsItHasAPieceFor) {
    eng::Node* root = Make("deco");
    std::vector<eng::Node*> pieces{Make("p0", false), Make("p1", false)};
    auto* f = root->AddComponent<FeatureEnd>();
    for (auto* p : pieces) f->listLose.push_back(eng::Ref<eng::Node>(p));
    f->Deactivate();
    // 2 is past the end, -1 and a huge index are nonsense from a broken group: all skipped.
    f->ActionLoseType({0, 2, -1, 1 << 30});
    EXPECT_FALSE(f->isActivated);
    EXPECT_TRUE(pieces[0]->ActiveSelf());
    EXPECT_FALSE(pieces[1]->ActiveSelf());
}

TEST_F(ObjectsTest, StarGroupWithFewerSlotsThanStarsFillsWhatItHasAndStillCompletes) {
    eng::Node* root = Make("stars");
    auto* g = root->AddComponent<ItemStarGroup>();
    eng::Node* slot = Make("slot0");
    auto* sr = slot->AddComponent<eng::SpriteRenderer>();
    g->listItems.push_back(eng::Ref<eng::SpriteRenderer>(sr));
    g->listSpActive.push_back(eng::SpritePath("Sprites/Objects/star_slot_full"));
    for (const char* n : {"s0", "s1"}) g->liststars.push_back(eng::Ref<StartHander>(Make(n)->AddComponent<StartHander>()));
    Frame(3);  // the stars are wired 0.02 s after the group is created
    for (auto& s : g->liststars) s->isActive = false;
    g->ActiveStar(1);   // no slot for star 1: nothing to fill, no crash
    g->ActiveStar(-3);  // nonsense index: ignored
    EXPECT_FALSE(g->isActivated);
    g->ActiveStar(0);
    EXPECT_EQ(sr->sprite, eng::SpritePath("Sprites/Objects/star_slot_full"));
    EXPECT_EQ(g->LoseReason(), (std::vector<int>{0, 1}));
}

TEST_F(ObjectsTest, EffectWhoseBurstIsDueAfterItsEndIsDestroyedOnceAndNeverBursts) {
    for (float delay : {2.0f, 1.0f}) {  // later than the lifetime, and exactly at it
        eng::Node* fx = Make("fx");
        auto* ps = Make("burst")->AddComponent<eng::ParticleSystem>();
        ps->node()->SetParent(fx, false);
        auto* player = fx->AddComponent<FxPlayer>();
        eng::Ref<eng::Node> ref(fx);
        Frame();
        ps->Stop(true);  // whatever it does on its own at start, only Play may start it now
        player->Play(delay, 1.0f);
        player->Play(0.0f, 0.5f);  // a second call changes nothing
        Seconds(0.6);
        ASSERT_TRUE(ref.Get());
        EXPECT_FALSE(ps->isPlaying());
        Seconds(1.6);
        EXPECT_FALSE(ref.Get());
    }
}

// A saw on a spinner turns a full turn every 6 s and starts the next one while its trap
// is armed; the moment the trap is disarmed it stops where it is, for good. Without a
// trap it never turns.
TEST_F(ObjectsTest, SpinnerTurnsWhileItsTrapIsArmedAndStopsWhereItIsOnceDisarmed) {
    eng::Node* trapNode = Make("saw");
    auto* trap = trapNode->AddComponent<Trap>();
    eng::Node* blade = Make("blade");
    auto* spin = blade->AddComponent<MoveAround>();
    spin->trap = eng::Ref<Trap>(trap);
    eng::Node* loose = Make("loose");
    auto* idle = loose->AddComponent<MoveAround>();
    Frame();
    Seconds(1.5);
    EXPECT_TRUE(spin->IsSpinning());
    EXPECT_NEAR(blade->LocalRotation(), 90.0f, 3.0f);  // 60 degrees a second
    Seconds(5.0);
    EXPECT_TRUE(spin->IsSpinning());  // past the first turn: a second one is under way
    EXPECT_NEAR(blade->LocalRotation(), 390.0f, 3.0f);
    trap->Deactivate();
    Frame();
    float stopped = blade->LocalRotation();
    Seconds(7.0);  // longer than a turn: neither the running turn nor a new one moves it
    EXPECT_FALSE(spin->IsSpinning());
    EXPECT_FLOAT_EQ(blade->LocalRotation(), stopped);
    EXPECT_FALSE(idle->IsSpinning());
    EXPECT_FLOAT_EQ(loose->LocalRotation(), 0.0f);
}

// A carried thing keeps its place beside its mover wherever the mover goes, and its
// depth, and does not turn with a wheel it rides: the bird's bomb, a wheel's bombs.
TEST_F(ObjectsTest, CarriedThingsKeepTheirPlaceAndStayUpright) {
    eng::Node* carrier = Make("bird");
    carrier->SetPosition({1, 2, 0.5f});
    eng::Node* bomb = Make("bomb");
    bomb->SetPosition({1, 1, 0.25f});
    auto* follow = bomb->AddComponent<ObjectFollow>();
    follow->_target = eng::Ref<eng::Node>(carrier);
    follow->followPosition = true;
    eng::Node* shadow = Make("shadow");  // depth only, as before
    shadow->SetPosition({-3, -3, 0.75f});
    shadow->AddComponent<ObjectFollow>()->_target = eng::Ref<eng::Node>(carrier);
    Frame();
    carrier->SetPosition({4, 5, 1.0f});
    Frame();
    EXPECT_FLOAT_EQ(bomb->Position().x, 4.0f);
    EXPECT_FLOAT_EQ(bomb->Position().y, 4.0f);
    EXPECT_FLOAT_EQ(bomb->Position().z, 0.75f);
    EXPECT_FLOAT_EQ(shadow->Position().x, -3.0f);
    EXPECT_FLOAT_EQ(shadow->Position().z, 1.25f);

    eng::Node* hub = Make("wheel");
    eng::Node* seat = Make("seat");
    seat->SetParent(hub, false);
    seat->SetLocalPosition({2, 0, 0});
    seat->AddComponent<FixAngle>();
    hub->SetRotation(90);
    Frame();
    EXPECT_NEAR(seat->Position().x, 0.0f, 1e-4f);  // carried round to the top...
    EXPECT_NEAR(seat->Position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(seat->Rotation(), 0.0f, 1e-3f);   // ...and upright
}

// A wheel given its own time for a turn keeps it; a time that is no time at all (or
// not a number) says so once and turns at the usual pace instead of spinning wild.
TEST_F(ObjectsTest, SpinnerTakesItsOwnTurnTimeAndFallsBackFromAnUnusableOne) {
    struct Case {
        float seconds;
        float degreesAfter1_5;
        bool warns;
    };
    for (const Case& c : {Case{9.0f, 60.0f, false}, Case{0.0f, 90.0f, true}, Case{-3.0f, 90.0f, true},
                          Case{std::nanf(""), 90.0f, true}}) {
        SCOPED_TRACE(c.seconds);
        warnings.clear();
        eng::Node* trapNode = Make("hub");
        auto* trap = trapNode->AddComponent<Trap>();
        eng::Node* wheel = Make("wheel");
        auto* spin = wheel->AddComponent<MoveAround>();
        spin->trap = eng::Ref<Trap>(trap);
        spin->turnSeconds = c.seconds;
        Frame();
        Seconds(1.5);
        EXPECT_TRUE(spin->IsSpinning());
        EXPECT_NEAR(wheel->LocalRotation(), c.degreesAfter1_5, 3.0f);
        EXPECT_EQ(!warnings.empty(), c.warns);
    }
}

// The objects sample's showcase loads clean and keeps working on its own: the camera
// sweeps, the movers walk, and the balloon carrying its peg off the top never ends
// the attempt, since a hand holds the one finish peg.
TEST_F(ObjectsTest, ObjectsShowcaseLoadsAndRunsWithoutEndingItself) {
    GameController::levelSource = [](const std::string&) {
        return eng::Resources::Load<eng::Prefab>("Prefabs/Samples/Objects");
    };
    warnings.clear();
    gc()->PlayLevel(1);
    Frame();
    ASSERT_TRUE(level());
    EXPECT_EQ(level()->strTitle, "objects");
    EXPECT_EQ(level()->items.size(), 4u);
    eng::Node* walker = level()->node()->FindDeep("walker");
    ASSERT_TRUE(walker);
    float start = walker->Position().x;
    Seconds(1.5);
    auto* cam = level()->node()->FindDeep("cam")->GetComponent<FeatureCamera>();
    ASSERT_TRUE(cam);
    EXPECT_TRUE(cam->isMove);
    EXPECT_GT(walker->Position().x, start + 0.5f);
    Seconds(16.0);
    EXPECT_TRUE(gc()->IsPlaying);
    EXPECT_FALSE(gc()->IsEnding);
    EXPECT_EQ(gc()->countLose, 0);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace puzzletest
