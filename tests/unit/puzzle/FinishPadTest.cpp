// The finish pad shows the stretch of ground a let-go really wins on: as wide as the
// win radius on open ground, only the step's top when the pad stands on a small step.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/FinishBand.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/PuzzleRules.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using puzzletest::PlayScene;

namespace {

// Where a body would come to rest above x (its centre half a unit over the ground), or
// nothing when there is no ground under the pad's height there.
std::optional<eng::Vec2> RestingAt(float x, const eng::Vec2& pad) {
    for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll({x, pad.y + 4.5f}, {0, -1}, 10)) {
        if (!hit.collider || hit.collider->isTrigger() || hit.fraction == 0) continue;
        eng::Rigidbody2D* rb = hit.collider->attachedRigidbody();
        if (rb && rb->bodyType() != eng::RigidbodyType2D::Static) continue;
        return eng::Vec2{x, hit.point.y + FinishBand::kBodyRest};
    }
    return std::nullopt;
}

}  // namespace

TEST_F(PlayScene, TheFinishGlowSpansOnlyTheGroundALandingWinsOn) {
    GameController::levelSource = nullptr;
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        Play(n);
        Frame();
        ASSERT_NE(level(), nullptr);
        eng::Node* fin = level()->finishPos.Get();
        ASSERT_NE(fin, nullptr);
        eng::Node* glowNode = level()->node()->FindDeep("WinGlow");
        ASSERT_NE(glowNode, nullptr) << "the finish pad has its glow";
        auto* glow = glowNode->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(glow, nullptr);
        const eng::Rect b = glow->Bounds();
        const eng::Vec2 c = fin->Position().xy();
        EXPECT_NEAR(b.y, c.y, 0.3f) << "on the ground, under the pad";
        EXPECT_LE(b.width, 2 * PuzzleRules::kWinRadius + 0.05f);
        // Just inside each end of the glow a body at rest wins; just outside it does not
        // (or there is no ground to rest on).
        for (float end : {b.x, b.x + b.width}) {
            const float in = end < c.x ? 0.15f : -0.15f;
            auto inside = RestingAt(end + in, c);
            ASSERT_TRUE(inside.has_value());
            EXPECT_TRUE(PuzzleRules::IsNear(*inside, c, PuzzleRules::kWinRadius)) << "at " << end + in;
            auto outside = RestingAt(end - in, c);
            if (outside) {
                EXPECT_FALSE(PuzzleRules::IsNear(*outside, c, PuzzleRules::kWinRadius)) << "at " << end - in;
            }
        }
    }
}
