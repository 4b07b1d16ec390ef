/*
 * Tracks whether a pointer holds the widget down and is over it, and turns that into a look. The
 * pointer callbacks change two flags and call ApplyLook, which derives the state anew and applies
 * tint, sprite and scale. Start and LateUpdate call it too, so a change to a field or to a canvas
 * group shows by the next LateUpdate without any notice. ApplyLook remembers the sprite and scale
 * it replaces, so that it or OnDisable can put them back.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Selectable)

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite)
        .Field("pressScale", &Selectable::pressScale);
}

Selectable::Selectable(const Selectable& o)
    : Component(o),
      PointerHandler(o),
      interactable(o.interactable),
      transition(o.transition),
      targetGraphic(o.targetGraphic),
      normalColor(o.normalColor),
      pressedColor(o.pressedColor),
      disabledColor(o.disabledColor),
      pressedSprite(o.pressedSprite),
      disabledSprite(o.disabledSprite),
      pressScale(o.pressScale) {}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(node());
}

SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Both flags are needed: sliding off while holding shows Normal, and sliding back on shows
    // Pressed again, because an exit leaves pointerDown_ set.
    if (*pointerDown_ && *pointerInside_) return SelectionState::Pressed;
    return SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return node() ? node()->GetComponent<Graphic>() : nullptr;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_.value = true;
    // A press counts as inside even if no enter event came before it.
    pointerInside_.value = true;
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a widget disabled during a press does not come
    // back pressed when it is enabled again.
    pointerDown_.value = false;
    ApplyLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_.value = true;
    ApplyLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_.value = false;
    ApplyLook();
}

void Selectable::OnDisable() {
    pointerDown_.value = false;
    pointerInside_.value = false;
    // Leave the node as it was authored: no tint, no swapped sprite, no press scale.
    if (*scaled_ && node()->LocalScale() == *pressedScale_) node()->SetLocalScale(*baseScale_);
    scaled_.value = false;
    if (Graphic* g = TargetGraphic()) g->transitionTint = Color::White();
    if (*swapped_)
        if (auto* img = dynamic_cast<Image*>(TargetGraphic())) img->sprite.path = *normalSprite_;
    swapped_.value = false;
}

void Selectable::ApplyLook() {
    if (!node()) return;
    SelectionState st = State();
    Graphic* g = TargetGraphic();
    if (transition == SelectableTransition::ColorTint && g) {
        g->transitionTint = st == SelectionState::Pressed    ? pressedColor
                            : st == SelectionState::Disabled ? disabledColor
                                                             : normalColor;
    } else if (transition == SelectableTransition::SpriteSwap) {
        if (auto* img = dynamic_cast<Image*>(g)) {
            // The conditional yields a temporary SpritePath, which the const reference keeps alive
            // to the end of this block; an empty one means the normal picture.
            const SpritePath& want = st == SelectionState::Pressed ? pressedSprite
                                     : st == SelectionState::Disabled ? disabledSprite
                                                                      : SpritePath{};
            if (!want.empty()) {
                // Saved only on the first swap: going straight from Pressed to Disabled would
                // otherwise store the pressed sprite as the normal one.
                if (!*swapped_) normalSprite_.value = img->sprite.path;
                swapped_.value = true;
                img->sprite = want;
            } else if (*swapped_) {
                img->sprite.path = *normalSprite_;
                swapped_.value = false;
            }
        }
    }
    // The press scale is applied on top of whatever scale the node has, and only
    // taken back when nobody (a bounce tween, a popup) changed the scale meanwhile.
    bool wantScaled = st == SelectionState::Pressed && pressScale != 1.0f;
    if (wantScaled && !*scaled_) {
        // Taken at each press, so a scale animated since the last one is respected. A scale of (2,
        // 2, 1) with pressScale 0.95 becomes (1.9, 1.9, 1).
        baseScale_.value = node()->LocalScale();
        pressedScale_.value = Vec3{baseScale_->x * pressScale, baseScale_->y * pressScale, baseScale_->z};
        node()->SetLocalScale(*pressedScale_);
        scaled_.value = true;
    } else if (!wantScaled && *scaled_) {
        if (node()->LocalScale() == *pressedScale_) node()->SetLocalScale(*baseScale_);
        scaled_.value = false;
    }
    shown_.value = st;
}

}  // namespace eng
