/*
 * Traces a reflecting beam from the start point towards the direction point anew on each update,
 * while the game is live and the trap is armed. Update clears targets, Trace fills it with the
 * beam's corner points, and Draw copies the list to the line renderer and the edge collider. When
 * the beam meets the player it is drawn once more, tracing stops and the catch goes straight to
 * the inherited Hit.
 */
#include "game/objects/TrapLazer.h"

#include "engine/core/TypeBuilder.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/objects/TrapLook.h"
#include "game/puzzle/PlayerController.h"

GLOAM_DEFINE_COMPONENT(TrapLazer)

void TrapLazer::Reflect(eng::TypeBuilder<TrapLazer>& t) {
    t.Field("startpoint", &TrapLazer::startpoint).Field("directionpoint", &TrapLazer::directionpoint)
        .Field("edgeCollider2D", &TrapLazer::edgeCollider2D).Field("maxLength", &TrapLazer::maxLength)
        .Field("maxpoint", &TrapLazer::maxpoint).Field("layerMask", &TrapLazer::layerMask);
}

void TrapLazer::OnCreated() {
    isActivated = true;
    trapType = TrapType::Lazer;
    isShoot = true;
    lineRenderer = node()->GetComponent<eng::LineRenderer>();
}

bool TrapLazer::IsOwn(const eng::Collider2D* c) const {
    // The beam's own trigger lies along the beam: it must never stop it.
    return c && (c == edgeCollider2D.Get() || c->node() == node());
}

void TrapLazer::Update() {
    eng::Node* s = startpoint.Get();
    eng::Node* d = directionpoint.Get();
    if (!TrapLook::Live() || !isActivated || !isShoot || !s || !d) return;
    if (!lineRenderer.Get()) lineRenderer = node()->GetComponent<eng::LineRenderer>();
    targets.clear();
    eng::Vec2 origin = s->Position().xy();
    targets.push_back(origin);
    Trace(origin, d->Position().xy() - origin);
}

void TrapLazer::Trace(eng::Vec2 origin, eng::Vec2 direction) {
    // A bounded walk: every reflection adds a point, and the list is capped.
    for (int guard = 0; guard < 64; ++guard) {
        float len = direction.Length();
        eng::Vec2 dir = len <= 1e-5f ? eng::Vec2{} : direction * (1.0f / len);
        if (dir.SqrLength() == 0) {
            Draw();  // no direction: the beam is its start point only
            return;
        }
        eng::RaycastHit2D hit;
        // The first hit that is not the beam's own ends the segment, which relies on RaycastAll
        // returning hits nearest first.
        for (const auto& h : eng::Physics2D::RaycastAll(origin, dir, maxLength, eng::Physics2D::kAllLayers)) {
            if (IsOwn(h.collider)) continue;
            hit = h;
            break;
        }
        if (!hit) {
            targets.push_back(origin + dir * maxLength);
            Draw();
            return;
        }
        if (IsPlayerTag(hit.collider->tag())) {
            // Runs half a unit past the contact, into the body: a hit 4 units away gives a 4.5
            // unit segment.
            targets.push_back(origin + dir * (eng::Vec2::Distance(origin, hit.point) + 0.5f));
            Draw();
            isShoot = false;
            Hit(hit.collider);
            return;
        }
        targets.push_back(hit.point);
        // The start point counts too: with maxpoint 3 the beam ends at its third hit, when the
        // list holds 4 points.
        if (static_cast<int>(targets.size()) > maxpoint) {
            Draw();
            return;
        }
        eng::Vec2 n = hit.normal;
        // Mirror the direction about the surface: (0.6, -0.8) on normal (0, 1) has dot -0.8 and
        // becomes (0.6, 0.8).
        direction = dir - n * (2 * eng::Vec2::Dot(dir, n));
        // Start slightly off the surface, or the next ray could hit the same spot again at once.
        origin = hit.point + direction.Normalized() * 0.01f;
    }
    Draw();
}

void TrapLazer::Draw() {
    if (auto* line = lineRenderer.Get()) {
        line->SetPositionCount(static_cast<int>(targets.size()));
        for (size_t i = 0; i < targets.size(); ++i) line->SetPosition(static_cast<int>(i), {targets[i].x, targets[i].y, 0});
    }
    if (auto* edge = edgeCollider2D.Get()) {
        // The edge lives in its node's frame; the beam is traced in the world's.
        std::vector<eng::Vec2> local;
        eng::Vec2 o = edge->node()->Position().xy();
        for (eng::Vec2 p : targets) local.push_back(p - o);
        // An edge needs two points, so a beam of one point is doubled.
        if (local.size() == 1) local.push_back(local[0]);
        if (!local.empty()) edge->SetPoints(local);
    }
}

void TrapLazer::ActiveTrap() {
    if (PlayerController* p = TrapLook::Player()) p->BodyInPact();
    isActivated = false;
}

// Takes back the body reaction from ActiveTrap; Broken reaches this after a revive.
void TrapLazer::Deactivate() {
    if (PlayerController* p = TrapLook::Player()) p->UnBodyInPact();
    isActivated = false;
}
