// A hand flicked past a pickup or a switch faster than the contacts can see still
// takes it: what counts is the way the hand went, not only where it was at each step.
#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/objects/FeatureOnOff.h"
#include "game/objects/ItemNormal.h"
#include "game/puzzle/HandSweep.h"
#include "game/puzzle/Node.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using eng::Vec2;

namespace puzzletest {

namespace {
// The plain fixture with a gem and a toggle right above the right hand's node, spaced
// so that a hand climbing at full drag speed lands on neither at any step.
const char* kSweepLevel = R"({
  "format": 1,
  "root": { "name": "SweepLevel",
    "components": [ { "type": "Level", "fields": {
      "player": "#player/PlayerController", "listNodes": ["#n0", "#n1", "#f0", "#f1"],
      "finishPos": "#finish", "winPos": "#finish", "losePos": "#finish", "strTitle": "Sweep",
      "items": ["#gem/ItemNormal"] } } ],
    "children": [
      { "prefab": "Prefabs/Ground", "position": [0, -8.5], "scale": [3, 2] },
      { "id": "finish", "prefab": "Prefabs/FinishArea", "position": [4, -7.5] },
      { "id": "n0", "prefab": "Prefabs/Node", "position": [-2, 2] },
      { "id": "n1", "prefab": "Prefabs/Node", "position": [0, 2] },
      { "id": "f0", "prefab": "Prefabs/FinishNode", "position": [6, 2] },
      { "id": "f1", "prefab": "Prefabs/FinishNode", "position": [7, 2] },
      { "id": "gem", "prefab": "Prefabs/Objects/Item", "position": [0.25, 4.5] },
      { "id": "toggle", "prefab": "Prefabs/Objects/ToggleSwitch", "position": [0.25, 6.1] },
      { "id": "player", "prefab": "Prefabs/Character",
        "overrides": { "#leftHand/HandController": { "currentNode": "#n0" }, "#rightHand/HandController": { "currentNode": "#n1" } } }
    ] } })";

class HandSweepScene : public PlayScene {
protected:
    void SetUp() override {
        PlayScene::SetUp();
        GameController::levelSource = [](const std::string& path) -> std::shared_ptr<eng::Prefab> {
            std::vector<eng::ResourceError> errors;
            auto prefab = eng::PrefabReader::ReadText(kSweepLevel, path, "sweep level", errors);
            for (const auto& e : errors) ADD_FAILURE() << e.ToString();
            return prefab;
        };
    }
    template <class T> T* Find(const char* name) {
        for (const auto& n : level()->node()->Children())
            if (n->name == name) return n->GetComponent<T>();
        return nullptr;
    }
};
}  // namespace

TEST_F(HandSweepScene, AFlickStraightUpTakesTheGemAndWorksTheSwitchItPassedThrough) {
    Play(5);
    Seconds(1);
    auto* gem = Find<ItemNormal>("Item");
    auto* toggle = Find<FeatureOnOff>("ToggleSwitch");
    ASSERT_TRUE(gem && toggle);
    ASSERT_TRUE(gem->isActivated);
    const bool wasOpen = toggle->isOpen;
    Press({0, 2});
    ASSERT_TRUE(right()->isMove);
    // The finger jumps at once to the top; the hand follows in its own big steps.
    float nearestToggle = 1e9f;
    for (int i = 0; i < 12; ++i) {
        eng::Input::InjectMove(Screen({0, 8.2f}));
        Frame();
        nearestToggle = std::min(nearestToggle, Vec2::Distance(right()->Position2D(), toggle->node()->Position().xy()));
    }
    EXPECT_GT(nearestToggle, HandSweep::Radius(right()->GetComponent<eng::CircleCollider2D>()) + 0.35f)
        << "the hand never rests on the switch: only its way crosses it";
    EXPECT_FALSE(gem->isActivated) << "the gem the hand flew through is taken";
    EXPECT_NE(toggle->isOpen, wasOpen) << "the switch it flew through is thrown, once";
}

TEST_F(HandSweepScene, TheSweepLeavesOutWhatEitherEndTouchesAndWhatHearsNoHand) {
    Play(5);
    Seconds(1);
    auto* hand = right()->GetComponent<eng::CircleCollider2D>();
    auto names = [](const std::vector<eng::Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->node()->name);
        std::sort(out.begin(), out.end());
        return out;
    };
    struct Case {
        const char* what;
        Vec2 from, to;
        std::vector<std::string> expected;
    };
    for (const Case& k : {Case{"both crossed", {0, 3}, {0, 7.5f}, {"Item", "ToggleSwitch"}},
                          Case{"ends on the switch: the contacts take that one", {0, 3}, {0.25f, 6.1f}, {"Item"}},
                          Case{"starts on the gem", {0.25f, 4.5f}, {0, 7.5f}, {"ToggleSwitch"}},
                          Case{"past the side", {2, 3}, {2, 7.5f}, {}},
                          Case{"through the nodes, which hear no hand", {-3, 2}, {-1, 2}, {}}}) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(names(HandSweep::Crossed(hand, k.from, k.to)), k.expected);
    }
}

}  // namespace puzzletest

namespace puzzletest {

// A finger flicked onto a peg and lifted at once, before the hand has caught up with it:
// the hand finishes its reach and takes the peg under the finger (it dropped the body,
// "let go in the air", short of the peg).
TEST_F(HandSweepScene, AFlickLiftedBeforeTheHandArrivesTakesThePegUnderTheFinger) {
    Play(5);
    Seconds(1);
    Node* target = nullptr;
    for (const auto& n : level()->node()->Children())
        if (std::fabs(n->Position().x - 6) < 1e-3f) target = n->GetComponent<Node>();
    ASSERT_NE(target, nullptr);
    Press({0, 2});
    ASSERT_TRUE(right()->isMove);
    // The finger goes to the first golden peg and lifts within the same frame.
    eng::Input::InjectMove(Screen({5.9f, 2.1f}));
    eng::Input::InjectUp(Screen({5.9f, 2.1f}));
    Frame();
    Seconds(0.5);
    EXPECT_EQ(right()->currentNode.Get(), target) << "the hand fell short of the peg under the finger";
    EXPECT_FALSE(gc()->IsEnding) << "the body was dropped";
}

}  // namespace puzzletest
