// The ground row carried on past the playfield in looks only.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/AssetRoot.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/GroundSkirt.h"

namespace {

struct Piece {
    eng::Node* node;
    int copies() const {
        int n = 0;
        for (const auto& c : node->Children())
            if (c->name == "GroundSkirt") ++n;
        return n;
    }
};

class GroundSkirtTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = eng::AssetRoot::Get();
        eng::AssetRoot::Set(std::filesystem::path(GLOAM_SOURCE_DIR) / "assets");
        scene.MakeCurrent();
    }
    void TearDown() override {
        scene.Clear();
        eng::AssetRoot::Set(savedRoot_);
    }
    // A ground piece as the levels lay them: 4 x 1 art scaled, grass on top.
    Piece Ground(eng::Node* level, float x, float y, float sx, const std::string& sprite = "Sprites/Level/ground") {
        eng::Node* n = scene.CreateNode("Ground", level);
        n->tag = "Platform";
        n->SetLocalPosition({x, y, 0});
        n->SetLocalScale({sx, 2, 1});
        auto* s = n->AddComponent<eng::SpriteRenderer>();
        s->sprite = sprite;
        s->sortingLayerName = "Level";
        n->AddComponent<eng::BoxCollider2D>()->SetSize({4, 1});
        return {n};
    }
    eng::Scene scene;

private:
    std::filesystem::path savedRoot_;
};

TEST_F(GroundSkirtTest, TheRowGetsSoilBelowAndTheOuterPiecesCarryOnBesideIt) {
    eng::Node* level = scene.CreateNode("Level");
    // A row with a pit: a left piece to the frame's edge, a right one past it, a raised
    // block standing on the row and a ledge in the air.
    Piece left = Ground(level, -4, -8.5f, 1.0f);
    Piece right = Ground(level, 3, -8.5f, 1.5f, "Sprites/Level/Looks/ground_snow");
    Piece block = Ground(level, 0, -6.5f, 0.4f);
    Piece ledge = Ground(level, 0, 2, 1.0f);
    ASSERT_GT(left.node->GetComponent<eng::SpriteRenderer>()->Bounds().width, 0) << "the ground art loads";

    const int added = GroundSkirt::Dress(*level);
    const int column = GroundSkirt::kRowsBelow, side = GroundSkirt::kColumnsBeside * (GroundSkirt::kRowsBelow + 1);
    EXPECT_EQ(left.copies(), column + side) << "reaches -6: soil below and more ground to the left";
    EXPECT_EQ(right.copies(), column + side);
    EXPECT_EQ(block.copies(), 0) << "not part of the row";
    EXPECT_EQ(ledge.copies(), 0);
    EXPECT_EQ(added, left.copies() + right.copies());

    for (const auto& c : right.node->Children()) {
        auto* s = c->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->sprite.path, "Sprites/Level/Looks/ground_snow") << "a copy wears the piece's look";
        EXPECT_LT(s->sortingOrder, 0) << "under the piece";
        EXPECT_EQ(c->GetComponent<eng::BoxCollider2D>(), nullptr) << "looks only";
        EXPECT_GE(c->LocalPosition().x, 0) << "the right piece carries on to the right only";
    }
    // The pit between the two pieces (x -2 to 0) stays open: no copy is drawn over it.
    for (Piece p : {left, right})
        for (const auto& c : p.node->Children()) {
            const eng::Rect b = c->GetComponent<eng::SpriteRenderer>()->Bounds();
            EXPECT_FALSE(b.x < -0.01f && b.x + b.width > -1.99f) << "a copy over the pit at x " << b.x;
        }
}

TEST_F(GroundSkirtTest, ALevelWithNoGroundRowIsLeftAlone) {
    eng::Node* level = scene.CreateNode("Level");
    Piece ledge = Ground(level, 0, 2, 3.0f);
    EXPECT_EQ(GroundSkirt::Dress(*level), 0);
    EXPECT_EQ(ledge.copies(), 0);
}

}  // namespace
