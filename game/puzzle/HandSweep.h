#pragma once
// A dragged hand moves in jumps: at a quick flick it can be on one side of a gem at
// one physics step and past it at the next, and the contacts only see where it is at
// each step. The sweep finds what the hand's circle crossed on its way between two
// steps and lets the pickups and the hand-worked mechanisms (items, pieces, switches,
// rays) take the touch they missed. Traps are left to the contacts: what hurts is what
// the player sees the hand stop on.
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Collider2D;
class Component;
}  // namespace eng

class HandSweep {
public:
    // Everything `hand`'s circle touched between `from` and `to` that neither end
    // overlaps (those the contacts report themselves) and that listens for a hand.
    static std::vector<eng::Collider2D*> Crossed(const eng::Collider2D* hand, eng::Vec2 from, eng::Vec2 to);
    // Tells each crossed collider's listeners that the hand came in.
    static void Touch(eng::Collider2D* hand, eng::Vec2 from, eng::Vec2 to);
    // The radius the hand's collider has in the world (its scale included).
    static float Radius(const eng::Collider2D* hand);
    // Items, pieces, switches and rays: what a passing hand may work.
    static bool Listens(const eng::Component* c);
};
