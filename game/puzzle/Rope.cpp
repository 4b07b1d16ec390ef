/*
 * Keeps a list of points running from the start to the player and feeds it to the line renderer
 * and the edge collider. Each frame looks for an obstacle between the player and the last corner,
 * adds or drops a corner, then moves the last point onto the player.
 */
#include "game/puzzle/Rope.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

GLOAM_DEFINE_COMPONENT(Rope)

void Rope::Reflect(eng::TypeBuilder<Rope>& t) {
    t.Field("player", &Rope::player)
        .Field("startPos", &Rope::startPos)
        .Field("rope", &Rope::rope)
        .Field("edgeCollider2D", &Rope::edgeCollider2D)
        .Field("collMask", &Rope::collMask);
}

using eng::Vec2;

void Rope::Awake() {
    ropePositions.clear();
    if (startPos && player) ropePositions = {startPos->Position(), player->Position()};
    Rebuild();
}

void Rope::Rebuild() {
    if (auto* l = rope.Get()) l->SetPositions(ropePositions);
    if (auto* e = edgeCollider2D.Get()) {
        std::vector<Vec2> pts;
        for (auto& p : ropePositions) pts.push_back(e->node()->InverseTransformPoint(p.xy()));
        // Edge points are local to the collider's node; with fewer than two the collider keeps its
        // earlier shape.
        if (pts.size() >= 2) e->SetPoints(pts);
    }
}

void Rope::WrapCheck() {
    if (ropePositions.size() < 2 || !player) return;
    Vec2 from = player->Position().xy();
    Vec2 to = ropePositions[ropePositions.size() - 2].xy();
    eng::RaycastHit2D hit = eng::Physics2D::Linecast(from, to, collMask);
    if (!hit.collider) return;
    Vec2 p = hit.collider->ClosestPoint(hit.point);
    Vec2 centre = hit.collider->node()->Position().xy();
    Vec2 dir = (p - centre).Normalized();
    // Sets the corner 0.2 units outside the surface, away from the node's centre: centre (0, 0)
    // and contact (1, 0) give (1.2, 0).
    Vec2 wrap = centre + dir * (Vec2::Distance(centre, p) + 0.2f);
    ropePositions.back() = {wrap.x, wrap.y, 0};
    // The first wrap turns two points into four (start, wrap, wrap, player); later wraps add one.
    if (ropePositions.size() == 2) ropePositions.push_back({wrap.x, wrap.y, 0});
    ropePositions.push_back(player->Position());
    Rebuild();
}

void Rope::UnwrapCheck() {
    if (ropePositions.size() < 3 || !player) return;
    Vec2 from = player->Position().xy();
    // Skips the newest corner, at size - 2, and tests the line to the point before it.
    Vec2 to = ropePositions[ropePositions.size() - 3].xy();
    if (eng::Physics2D::Linecast(from, to, collMask).collider) return;
    ropePositions.erase(ropePositions.end() - 2);
    Rebuild();
}

void Rope::Update() {
    WrapCheck();
    if (ropePositions.size() > 2) UnwrapCheck();
    if (!ropePositions.empty() && player) {
        ropePositions.back() = player->Position();
        if (auto* l = rope.Get()) l->SetPositions(ropePositions);
    }
}
