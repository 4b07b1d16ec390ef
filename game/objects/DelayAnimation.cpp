/*
 * Picks one skeleton on the node at start, world or UI, and moves its track 0 to a random time.
 */
#include "game/objects/DelayAnimation.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"

GLOAM_DEFINE_COMPONENT(DelayAnimation)

void DelayAnimation::Start() {
    // A UI skeleton is a skeleton too: take the world one when there is one.
    eng::SkeletonAnimation* s = nullptr;
    std::vector<eng::SkeletonAnimation*> all;
    node()->GetComponents<eng::SkeletonAnimation>(all);
    // The base-type search can also return UI skeletons, so those are passed over here and used
    // only as the fallback below.
    for (auto* c : all)
        if (!dynamic_cast<eng::SkeletonGraphic*>(c)) {
            s = c;
            break;
        }
    if (s) _animSkeleton = s;
    else if (auto* g = GetComponent<eng::SkeletonGraphic>()) _animGraphic = g, s = g;
    if (!s) {
        eng::Log::Warn("objects") << "DelayAnimation on '" << node()->name << "': no skeleton to offset";
        return;
    }
    _delay = eng::Random::Range(0.0f, 20.0f);
    s->timeScale = 1;
    // A _delay of 15 starts the track at 0.5 s.
    s->SetTrackTime(0, _delay / 30.0f);
}
