/*
 * Chains two tweens: a delay bound to the node, then the scale, whose completion runs the
 * callback. If the node is gone when the delay ends, neither the scale nor the callback happens.
 * Negative times count as zero.
 */
#include "game/objects/ScaleObject.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

GLOAM_DEFINE_COMPONENT(ScaleObject)

void ScaleObject::DoScale(float delay, float duration, float endvalue, std::function<void()> callback) {
    eng::Ref<eng::Node> self(node());
    eng::Tweens::DelayedCall(std::max(0.0f, delay), [self, duration, endvalue, callback] {
        eng::Node* n = self.Get();
        if (!n) return;
        eng::Tweens::Scale(n, endvalue, std::max(0.0f, duration)).SetUpdate(true).OnComplete([callback] {
            if (callback) callback();
        });
    }, true).SetTarget(node());
}
