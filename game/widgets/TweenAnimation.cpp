/*
 * Each run is tied to a serial: the delayed start, every scale step and the completion check it
 * and drop out once a newer run or a sibling's start has moved it on. Stale tweens are therefore
 * not killed, they just stop having any effect.
 */
#include "game/widgets/TweenAnimation.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"

GLOAM_DEFINE_COMPONENT(TweenAnimation)

void TweenAnimation::Reflect(eng::TypeBuilder<TweenAnimation>& t) {
    t.Field("id", &TweenAnimation::id)
        .Field("delay", &TweenAnimation::delay)
        .Field("duration", &TweenAnimation::duration)
        .Field("endScale", &TweenAnimation::endScale)
        .Field("realTime", &TweenAnimation::realTime);
}

bool TweenAnimation::Restart(eng::Node* node, const std::string& id) {
    if (!node) return false;
    std::vector<TweenAnimation*> all;
    node->GetComponents<TweenAnimation>(all);
    // With a duplicate id the first match wins, and the others are stopped like any other sibling.
    // When no id matches, nothing is stopped.
    for (TweenAnimation* a : all)
        if (a->id == id) {
            // The other animations of the node give way to this one.
            for (TweenAnimation* other : all)
                if (other != a) ++*other->serial_, *other->playing_ = false;
            a->Restart();
            return true;
        }
    return false;
}

bool TweenAnimation::IsPlaying() const { return *playing_; }

void TweenAnimation::Restart() {
    // Taken before anything is scheduled, so a run still waiting out its delay is cancelled too.
    const int serial = ++*serial_;
    *playing_ = true;
    eng::Ref<TweenAnimation> self(this);
    auto run = [self, serial] {
        TweenAnimation* a = self.Get();
        if (!a || *a->serial_ != serial) return;
        eng::Node* n = a->node();
        // Read after the delay, so the tween starts from the size the node has by then. Only x is
        // read, and x and y are both set from it.
        const float from = n->LocalScale().x;
        // From 0.5 to 1 uses OutBack, from 1 to 0 uses InBack; equal sizes count as growing.
        const eng::Ease ease = a->endScale >= from ? eng::Ease::OutBack : eng::Ease::InBack;
        eng::Tweens::Value(from, a->endScale, std::max(0.0f, a->duration), [self, serial](float s) {
            TweenAnimation* b = self.Get();
            if (!b || *b->serial_ != serial) return;
            b->node()->SetLocalScale({s, s, 1});
        })
            .SetEase(ease)
            .SetUpdate(a->realTime)
            .SetTarget(n)
            .OnComplete([self, serial] {
                // A superseded run must not clear the flag that the newer one has set.
                if (TweenAnimation* b = self.Get(); b && *b->serial_ == serial) *b->playing_ = false;
            });
    };
    // Zero or a negative delay starts within this call.
    if (delay > 0) eng::Tweens::DelayedCall(delay, run, realTime).SetTarget(node());
    else run();
}
