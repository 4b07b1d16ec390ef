#include "game/shared/Utils.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void Utils::FadeSpriteRenderer(eng::SpriteRenderer* renderer, float duration, bool fadeIn,
                               std::function<void()> onDone) {
    if (!renderer) {
        if (onDone) onDone();
        return;
    }
    eng::Color rgb = renderer->color;
    float from = renderer->color.a;
    if (fadeIn) {
        from = 0;
        renderer->color = rgb.WithAlpha(0);
        renderer->node()->SetActive(true);
    }
    eng::Ref<eng::SpriteRenderer> ref(renderer);
    eng::Tweens::Value(from, fadeIn ? 1.0f : 0.0f, duration, [ref, rgb](float a) {
        if (ref) ref->color = rgb.WithAlpha(a);
    }).OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void Utils::FadeSkeletonAnimation(eng::SkeletonAnimation* skeleton, float duration, bool fadeIn,
                                  std::function<void()> onDone) {
    eng::Ref<eng::SkeletonAnimation> ref(skeleton);
    eng::Tweens::Value(fadeIn ? 0.0f : 1.0f, fadeIn ? 1.0f : 0.0f, duration, [ref](float a) {
        if (ref) ref->SetAlpha(a);
    }).OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void Utils::FadeHide(eng::Node* object, float duration) {
    if (!object) return;
    eng::Ref<eng::Node> target(object);
    auto hide = [target] {
        if (target && target->ActiveSelf()) target->SetActive(false);
    };
    auto sprites = object->GetComponentsInChildren<eng::SpriteRenderer>();
    auto skeletons = object->GetComponentsInChildren<eng::SkeletonAnimation>();
    for (eng::SpriteRenderer* r : sprites) FadeSpriteRenderer(r, duration, false, hide);
    for (eng::SkeletonAnimation* s : skeletons) FadeSkeletonAnimation(s, duration, false, hide);
    // Nothing to fade is still a hide: the node goes when the fade would have ended.
    if (sprites.empty() && skeletons.empty()) eng::Tweens::DelayedCall(duration, hide).SetTarget(object);
}

void Utils::FadeShow(eng::Node* object, float duration) {
    if (!object) return;
    // Shown first so the renderers it brings to life are the ones that fade in; nothing
    // is drawn in between, so the first frame shows them at alpha 0.
    object->SetActive(true);
    for (eng::SpriteRenderer* r : object->GetComponentsInChildren<eng::SpriteRenderer>()) {
        r->color.a = 0;
        FadeSpriteRenderer(r, duration, true);
    }
    for (eng::SkeletonAnimation* s : object->GetComponentsInChildren<eng::SkeletonAnimation>()) {
        s->SetAlpha(0);
        FadeSkeletonAnimation(s, duration, true);
    }
}
