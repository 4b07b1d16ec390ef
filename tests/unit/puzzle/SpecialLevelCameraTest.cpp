// A special level's camera: it opens on the character however high it hangs, follows a
// fall smoothly (it moves on every drawn frame, never standing still on one and leaping
// on the next), and every special level the progress can offer ships with its card.
#include <cmath>

#include "game/objects/FeatureCamera.h"
#include "game/objects/Trap.h"
#include "game/puzzle/SpecialLevels.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

namespace puzzletest {

namespace {

// A tall level: the character hangs from two pegs 20 units up, the pad on the grass.
const char* kTallLevel = R"({
  "format": 1,
  "root": { "name": "TallLevel",
    "components": [ { "type": "Level", "fields": {
      "player": "#player/PlayerController", "listNodes": ["#n0", "#n1", "#f0", "#f1"],
      "finishPos": "#finish", "winPos": "#finish", "losePos": "#finish", "strTitle": "Tall" } } ],
    "children": [
      { "prefab": "Prefabs/Ground", "position": [0, -8.5], "scale": [3, 2] },
      { "id": "finish", "prefab": "Prefabs/FinishArea", "position": [4, -7.5] },
      { "id": "n0", "prefab": "Prefabs/Node", "position": [-1, 20] },
      { "id": "n1", "prefab": "Prefabs/Node", "position": [1, 20] },
      { "id": "f0", "prefab": "Prefabs/FinishNode", "position": [3, 2] },
      { "id": "f1", "prefab": "Prefabs/FinishNode", "position": [5, 2] },
      { "id": "player", "prefab": "Prefabs/Character",
        "overrides": { "#leftHand/HandController": { "currentNode": "#n0" }, "#rightHand/HandController": { "currentNode": "#n1" } } }
    ] } })";

}  // namespace

class SpecialLevelCamera : public PlayScene {
protected:
    void SetUp() override {
        PlayScene::SetUp();
        GameController::levelSource = [](const std::string& path) -> std::shared_ptr<eng::Prefab> {
            std::vector<eng::ResourceError> errors;
            auto prefab = eng::PrefabReader::ReadText(kTallLevel, path, "tall level", errors);
            for (const auto& e : errors) ADD_FAILURE() << e.ToString();
            return prefab;
        };
    }
    void TearDown() override {
        GameController::IsPlaySpecialLevel = false;
        PlayScene::TearDown();
    }
    void PlaySpecial() {
        GameController::IsPlaySpecialLevel = true;
        GameController::currentSpecialLevelId = 2;
        gc()->LoadLevel();
        Frame();
    }
    float CameraY() { return eng::Camera::main()->node()->Position().y; }
};

TEST_F(SpecialLevelCamera, OpensOnTheCharacterHighUpAndFollowsItsFallOnEveryFrame) {
    PlaySpecial();
    Seconds(1);
    ASSERT_NE(level(), nullptr);
    const float body = player()->GetBodyPos().y;
    ASSERT_GT(body, 12.0f);
    // Shown where it hangs from the first picture: nothing of the climb is out of reach.
    const float opening = CameraY();
    EXPECT_GT(opening, 8.0f) << "the camera stayed by the ground, under a character hanging at " << body;
    Seconds(0.5);
    EXPECT_NEAR(CameraY(), opening, 0.15f) << "the camera drifted while the character hung still";

    // Both hands let go: the body falls the whole height, and the camera goes with it.
    level()->DropHand(left());
    Seconds(0.3);
    std::vector<float> steps;
    float last = CameraY();
    for (int f = 0; f < 50; ++f) {
        Frame();
        const float now = CameraY();
        steps.push_back(last - now);
        last = now;
    }
    int still = 0;
    float biggestJump = 0;
    for (size_t i = 1; i < steps.size(); ++i) {
        if (std::fabs(steps[i]) < 1e-4f) ++still;
        if (steps[i - 1] > 1e-3f) biggestJump = std::max(biggestJump, steps[i] / steps[i - 1]);
    }
    EXPECT_GT(opening - CameraY(), 1.0f) << "the camera did not follow the fall";
    EXPECT_EQ(still, 0) << "frames on which the camera stood still while the body fell";
    // A frame's step is never much more than the last one's: no jerk.
    EXPECT_LT(biggestJump, 1.5f);
}

// While a finger drags a hand the picture holds still, so the peg it aims at stays under
// it (the hand follows the finger through the camera); once the hand is let go the
// follow takes up the body again.
TEST_F(SpecialLevelCamera, HoldsStillWhileAHandIsDraggedAndFollowsAgainAfter) {
    PlaySpecial();
    Seconds(1);
    ASSERT_NE(level(), nullptr);
    const eng::Vec2 hand = right()->Position2D();
    const float before = CameraY();
    Press(hand);  // the body swings down on the other hand meanwhile
    ASSERT_TRUE(gc()->isMove);
    float furthest = 0;
    for (int f = 0; f < 50; ++f) {
        Frame();
        furthest = std::max(furthest, std::fabs(CameraY() - before));
    }
    EXPECT_LT(furthest, 1e-3f) << "the picture moved under the finger while it held a hand";
    Release(hand);
    ASSERT_FALSE(gc()->isMove);
    level()->DropHand(left());  // both hands off: the body falls the whole height
    Seconds(1.5);
    EXPECT_GT(before - CameraY(), 1.0f) << "the follow did not take up the fall after the drag";
}

TEST_F(SpecialLevelCamera, ANumberedLevelKeepsItsCameraWhereTheLoadPutIt) {
    gc()->PlayLevel(3);
    Frame();
    Seconds(1);
    EXPECT_FLOAT_EQ(CameraY(), 0.0f);
}

// Every id the progress maps to (GetCurrentSpecialLevel, at start-up) is a
// special level that ships, with its file and its shop card, and 5 stays in the shop.
TEST(SpecialLevels, EveryIdTheProgressOffersShipsWithItsCard) {
    const std::filesystem::path assets = std::filesystem::path(GLOAM_SOURCE_DIR) / "assets";
    for (int level = 0; level <= 200; ++level) {
        const int id = GameController::SpecialLevelFor(level);
        EXPECT_TRUE(SpecialLevels::IsListed(id)) << "level " << level << " offers special level " << id;
    }
    EXPECT_TRUE(SpecialLevels::IsListed(5));
    for (int id : SpecialLevels::Listed()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(assets / (SpecialLevels::Path(id) + ".json"))) << id;
        EXPECT_TRUE(std::filesystem::is_regular_file(assets / (GameController::GetIconSpecialLevel(id) + ".svg"))) << id;
    }
}

// The security camera's sweep turns on its end angles, never a step past them and back.
TEST_F(SpecialLevelCamera, TheSecurityCameraSweepStopsOnItsEnds) {
    gc()->PlayLevel(3);
    Frame();
    ASSERT_NE(level(), nullptr);
    eng::Node* base = scene.CreateNode("cam");
    base->SetParent(level()->node());
    eng::Node* view = scene.CreateNode("view");
    view->SetParent(base);
    auto* trap = view->AddComponent<Trap>();
    auto* cam = base->AddComponent<FeatureCamera>();
    cam->View = eng::Ref<Trap>(trap);
    cam->angle_min = -30;
    cam->angle_max = 30;
    cam->speed = 200;  // 3.3 degrees a frame
    cam->delayStart = 0;
    Frame();
    float lowest = 0, highest = 0;
    for (int f = 0; f < 120; ++f) {
        Frame();
        const float a = cam->ViewAngle();
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
    }
    EXPECT_FLOAT_EQ(highest, 30.0f);
    EXPECT_FLOAT_EQ(lowest, -30.0f);
}

}  // namespace puzzletest
