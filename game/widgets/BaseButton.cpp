/*
 * Click guards, plays the sound and either delivers at once or runs a two-step scale sequence
 * whose completion delivers. isAnimRun is the gate for the whole bounce, and restScale_ is the
 * size OnDisable restores if the bounce is cut short.
 */
#include "game/widgets/BaseButton.h"

#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/PuzzleFx.h"

GLOAM_DEFINE_COMPONENT(BaseButton)

void BaseButton::Reflect(eng::TypeBuilder<BaseButton>& t) {
    t.Field("percentScale", &BaseButton::percentScale)
        .Field("isEffect", &BaseButton::isEffect)
        .Field("isSound", &BaseButton::isSound);
}

void BaseButton::Awake() {
    if (!KeepsTransition()) {
        transition = eng::SelectableTransition::None;
        pressScale = 1;
    }
}

void BaseButton::OnDisable() {
    eng::Button::OnDisable();
    // A button hidden mid-bounce comes back at rest; its click is dropped with the
    // screen that hid it.
    if (auto* t = bounce_.Get()) {
        // Killed before the scale is restored, so that the tween cannot write over it.
        t->Kill();
        node()->SetLocalScale(restScale_);
    }
    bounce_.Reset();
    // Left set, this would make the button refuse every later tap.
    isAnimRun = false;
}

void BaseButton::Click() {
    if (isAnimRun || !IsInteractable()) return;
    if (isSound) PuzzleFx::PlaySound(ClickSound());
    if (!isEffect) {
        Deliver();
        return;
    }
    isAnimRun = true;
    // Read on each tap; the isAnimRun check above keeps a half-bounced size from being taken as
    // the rest size.
    restScale_ = node()->LocalScale();
    const eng::Vec3 s = restScale_;
    // With percentScale 110, a button at scale 1 swells to 1.1 and returns.
    const eng::Vec3 big{s.x * percentScale / 100, s.y * percentScale / 100, 0};
    eng::Ref<BaseButton> self(this);
    eng::Ref<eng::Node> n(node());
    auto& seq = eng::Tweens::CreateSequence();
    seq.Append(eng::Tweens::Scale(node(), big, BounceSeconds()));
    seq.Append(eng::Tweens::Scale(node(), s, BounceSeconds()));
    seq.SetUpdate(BounceOnRealTime()).SetTarget(node());
    seq.OnComplete([self] {
        BaseButton* b = self.Get();
        if (!b) return;
        // The state is cleared before delivery, so a listener that hides this button leaves
        // OnDisable no bounce to undo.
        b->isAnimRun = false;
        b->bounce_.Reset();
        b->Deliver();
    });
    bounce_ = &seq;
}

void BaseButton::Deliver() { eng::Button::Click(); }
