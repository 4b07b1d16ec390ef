// The finish pad shows the whole stretch of ground a drop wins on.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PuzzleRules.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using puzzletest::PlayScene;

// On every shipped level the glow under the pad reaches as far as the win radius, so
// a body lying where the glow ends wins and one lying a little beyond it does not.
TEST_F(PlayScene, TheFinishGlowSpansTheGroundADropWinsOn) {
    GameController::levelSource = nullptr;
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        Play(n);
        ASSERT_NE(level(), nullptr);
        eng::Node* fin = level()->finishPos.Get();
        ASSERT_NE(fin, nullptr);
        eng::Node* glowNode = level()->node()->FindDeep("WinGlow");
        ASSERT_NE(glowNode, nullptr) << "the finish pad has its glow";
        auto* glow = glowNode->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(glow, nullptr);
        const eng::Rect b = glow->Bounds();
        const eng::Vec2 c = fin->Position().xy();
        EXPECT_NEAR(c.x - b.x, PuzzleRules::kWinRadius, 0.1f);
        EXPECT_NEAR(b.x + b.width - c.x, PuzzleRules::kWinRadius, 0.1f);
        EXPECT_NEAR(b.y, c.y, 0.3f) << "on the ground, under the pad";
        // A body at rest on the ground (its centre half a unit up), at the glow's end
        // posts (4.4 out) and beyond them.
        for (float side : {-1.0f, 1.0f}) {
            EXPECT_TRUE(PuzzleRules::IsNear({c.x + side * 4.4f, c.y + 0.5f}, c, PuzzleRules::kWinRadius));
            EXPECT_FALSE(PuzzleRules::IsNear({c.x + side * 4.6f, c.y + 0.5f}, c, PuzzleRules::kWinRadius));
        }
    }
}
