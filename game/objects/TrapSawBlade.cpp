/*
 * Moves a separate blade node between up to two points. Start copies the points that exist into
 * Tagets and picks the first goal; each FixedUpdate turns the blade and moves it one step towards
 * taget, calling NextTarget on arrival. Movement needs both isActivated and isMove, and either
 * ending clears the two.
 */
#include "game/objects/TrapSawBlade.h"

#include "engine/core/TypeBuilder.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "game/objects/TrapLook.h"

GLOAM_DEFINE_COMPONENT(TrapSawBlade)

void TrapSawBlade::Reflect(eng::TypeBuilder<TrapSawBlade>& t) {
    t.Field("pos0", &TrapSawBlade::pos0).Field("pos1", &TrapSawBlade::pos1).Field("Skeleton", &TrapSawBlade::Skeleton);
}

void TrapSawBlade::Start() {
    Tagets.clear();
    for (auto* p : {pos0.Get(), pos1.Get()})
        if (p) Tagets.push_back(p->Position().xy());
    eng::Node* blade = Skeleton.Get();
    if (!blade || Tagets.empty()) return;
    blade->SetPosition({Tagets[0].x, Tagets[0].y, blade->Position().z});
    blade->SetActive(true);
    // A single point (or two in the same place) is a blade that spins where it is.
    index = Tagets.size() > 1 ? 1 : 0;
    taget = Tagets[static_cast<size_t>(index)];
    forward = true;
    isMove = Tagets.size() > 1 && eng::Vec2::Distance(Tagets[0], Tagets[1]) > 1e-4f;
}

// Needs at least two points, as the turn at the far end uses last - 1 as an index; isMove
// guarantees that.
void TrapSawBlade::NextTarget(eng::Node* blade) {
    int last = static_cast<int>(Tagets.size()) - 1;
    auto snap = [blade](eng::Vec2 p) { blade->SetPosition({p.x, p.y, blade->Position().z}); };
    if (forward) {
        // With two points and index 1, the increment gives 2, past last = 1: the blade snaps to
        // point 1, index becomes 0 and the direction turns.
        if (++index > last) {
            snap(Tagets[static_cast<size_t>(last)]);
            index = last - 1;
            forward = false;
        }
    } else if (--index < 0) {
        snap(Tagets[0]);
        index = 1;
        forward = true;
    }
    taget = Tagets[static_cast<size_t>(index)];
}

void TrapSawBlade::FixedUpdate() {
    eng::Node* blade = Skeleton.Get();
    if (!TrapLook::Live() || !isActivated || !isMove || !blade) return;
    eng::Vec2 at = blade->Position().xy();
    eng::Vec2 d = taget - at;
    if (d.SqrLength() > 1e-12f) {
        blade->SetRotation(std::atan2(d.y, d.x) * 57.29578f);
        // Heading left turns the blade past 90 degrees, so the y flip keeps it from appearing
        // upside down.
        blade->SetLocalScale({1, d.x >= 0 ? 1.0f : -1.0f, 1});
    }
    if (eng::Vec2::Distance(at, taget) <= 1e-4f) {
        NextTarget(blade);
        at = blade->Position().xy();
        d = taget - at;
    }
    float step = kSpeed * eng::Time::deltaTime();
    float len = d.Length();
    // The step is capped at the goal so the blade cannot overshoot, and a near-zero length is
    // never divided by.
    eng::Vec2 next = len <= step || len <= 1e-6f ? taget : at + d * (step / len);
    blade->SetPosition({next.x, next.y, blade->Position().z});
}

void TrapSawBlade::ActiveTrap() {
    isActivated = false;
    isMove = false;
}

void TrapSawBlade::Deactivate() {
    isActivated = false;
    isMove = false;
    if (eng::Node* blade = Skeleton.Get())
        if (auto* spin = blade->GetComponentInChildren<eng::SkeletonAnimation>()) spin->timeScale = 0;
}
