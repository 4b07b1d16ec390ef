#include "game/puzzle/FinishBand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/puzzle/PuzzleRules.h"

GLOAM_DEFINE_COMPONENT(FinishBand)

void FinishBand::Reflect(eng::TypeBuilder<FinishBand>& t) { t.Field("glow", &FinishBand::glow); }

namespace {

// The top of the first solid, unmoving ground under `x`, looking down from `top`.
bool GroundUnder(float x, float top, float depth, float& y) {
    for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll({x, top}, {0, -1}, depth)) {
        eng::Collider2D* c = hit.collider;
        if (!c || c->isTrigger() || hit.fraction == 0) continue;
        eng::Rigidbody2D* rb = c->attachedRigidbody();
        if (rb && rb->bodyType() != eng::RigidbodyType2D::Static) continue;
        y = hit.point.y;
        return true;
    }
    return false;
}

}  // namespace

bool FinishBand::Measure(float& left, float& right) const {
    const eng::Vec2 pad = node()->Position().xy();
    const float r = PuzzleRules::kWinRadius;
    const float step = 0.05f;
    auto wins = [&](float x) {
        float y = 0;
        if (!GroundUnder(x, pad.y + r, 2 * r + 1, y)) return false;
        return eng::Vec2::Distance({x, y + kBodyRest}, pad) < r;
    };
    // Outwards from the pad's point while the landing still wins.
    float x0 = pad.x;
    if (!wins(x0)) {
        // The pad's point may sit over a gap in the ground; look a little either side.
        bool found = false;
        for (float dx = step; dx <= 1.0f && !found; dx += step)
            for (float s : {-1.0f, 1.0f})
                if (!found && wins(pad.x + s * dx)) {
                    x0 = pad.x + s * dx;
                    found = true;
                }
        if (!found) return false;
    }
    left = right = x0;
    while (left - step > pad.x - r && wins(left - step)) left -= step;
    while (right + step < pad.x + r && wins(right + step)) right += step;
    return right > left;
}

void FinishBand::Start() {
    const eng::Vec2 pad = node()->Position().xy();
    float left = pad.x - PuzzleRules::kWinRadius, right = pad.x + PuzzleRules::kWinRadius;
    if (!Measure(left, right)) {
        *left_ = left;
        *right_ = right;
        return;
    }
    *left_ = left;
    *right_ = right;
    const float span = right - left;
    // The pad and its flags never stand wider than the ground that wins.
    eng::Vec3 s = node()->LocalScale();
    const float padScale = std::min(1.0f, span / kPadWidth);
    node()->SetLocalScale({s.x * padScale, s.y, s.z});
    if (eng::Node* g = glow.Get()) {
        eng::Vec3 gs = g->LocalScale();
        // The band sits under the pad; its width is set against the pad's own scale.
        g->SetLocalScale({span / kGlowWidth / padScale, gs.y, gs.z});
        eng::Vec3 gp = g->LocalPosition();
        g->SetLocalPosition({((left + right) * 0.5f - pad.x) / (s.x * padScale), gp.y, gp.z});
    }
}
