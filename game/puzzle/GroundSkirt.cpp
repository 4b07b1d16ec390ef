#include "game/puzzle/GroundSkirt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LevelFrame.h"

GLOAM_DEFINE_COMPONENT(GroundSkirt)

namespace {
constexpr const char* kSkirtName = "GroundSkirt";
// The ground pictures keep their grass (with its wavy edge) in the top 46% of their
// height; a copy half a picture lower shows only soil under the piece above it.
constexpr float kSoilStep = 0.5f;
constexpr float kSeamOverlap = 0.01f;

bool IsGroundPiece(eng::Node& n, eng::SpriteRenderer*& sprite) {
    if (n.tag != "Platform" || n.name == kSkirtName) return false;
    sprite = n.GetComponent<eng::SpriteRenderer>();
    if (!sprite || sprite->drawMode != eng::SpriteDrawMode::Simple) return false;
    const std::string& path = sprite->sprite.path;
    const size_t slash = path.rfind('/');
    return path.compare(slash == std::string::npos ? 0 : slash + 1, 6, "ground") == 0;
}

void Collect(eng::Node& n, std::vector<std::pair<eng::Node*, eng::SpriteRenderer*>>& out) {
    eng::SpriteRenderer* sprite = nullptr;
    if (IsGroundPiece(n, sprite)) {
        const eng::Rect b = sprite->Bounds();
        // The ground row: grass at the usual height, soil down to the bottom of the frame.
        if (b.height > 0 && std::fabs(b.y + b.height - GroundSkirt::kGrassY) < 0.15f) out.push_back({&n, sprite});
    }
    for (const auto& c : n.Children())
        if (c) Collect(*c, out);
}

void AddCopy(eng::Node& piece, const eng::SpriteRenderer& from, eng::Vec2 local, int order) {
    eng::Scene* scene = piece.GetScene();
    if (!scene) return;
    eng::Node* n = scene->CreateNode(kSkirtName, &piece);
    n->SetLocalPosition({local.x, local.y, 0});
    auto* s = n->AddComponent<eng::SpriteRenderer>();
    s->sprite = from.sprite;
    s->color = from.color;
    s->sortingLayerName = from.sortingLayerName;
    s->sortingOrder = order;
}

}  // namespace

void GroundSkirt::Reflect(eng::TypeBuilder<GroundSkirt>&) {}

void GroundSkirt::LateUpdate() {
    GameController* gc = GameController::Instance;
    Level* level = gc ? gc->currentLevel() : nullptr;
    if (!level || dressed_->Get() == level) return;
    *dressed_ = eng::Ref<Level>(level);
    Dress(*level->node());
}

int GroundSkirt::Dress(eng::Node& levelRoot) {
    std::vector<std::pair<eng::Node*, eng::SpriteRenderer*>> row;
    Collect(levelRoot, row);
    if (row.empty()) return 0;
    float left = 1e30f, right = -1e30f;
    for (auto& [n, s] : row) {
        const eng::Rect b = s->Bounds();
        left = std::min(left, b.x);
        right = std::max(right, b.x + b.width);
    }
    int added = 0;
    for (auto& [n, s] : row) {
        const eng::Vec2 size = s->DrawnSize();
        if (size.x <= 0 || size.y <= 0) continue;
        const eng::Rect b = s->Bounds();
        // The outermost pieces that reach the playfield's edges carry on beside it.
        const bool toLeft = b.x <= left + 1e-3f && b.x <= LevelFrame::kLeft - 0.5f;
        const bool toRight = b.x + b.width >= right - 1e-3f && b.x + b.width >= LevelFrame::kRight + 0.5f;
        const int base = s->sortingOrder;
        for (int col = -kColumnsBeside; col <= kColumnsBeside; ++col) {
            if ((col < 0 && !toLeft) || (col > 0 && !toRight)) continue;
            for (int row = 0; row <= kRowsBelow; ++row) {
                if (col == 0 && row == 0) continue;  // the piece itself
                // Side copies overlap a sliver so that no seam of sky shows between them.
                const float x = col * size.x * (1.0f - kSeamOverlap);
                AddCopy(*n, *s, {x, -row * kSoilStep * size.y}, base - 1 - row);
                ++added;
            }
        }
    }
    return added;
}
