/*
 * Gives drawn UI elements a RectTransform on Awake, a final colour and a pointer hit test: the
 * short Raycast gathers the rect and the group permission itself, then hands them to the virtual
 * overload that decides the hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Graphic)

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::Awake() {
    if (!node()->GetComponent<RectTransform>()) node()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return node() ? node()->GetComponent<RectTransform>() : nullptr; }

Color Graphic::DrawColor() const {
    Color c = color * transitionTint;
    c.a *= CanvasGroup::EffectiveAlpha(node());
    return c;
}

bool Graphic::Raycast(Vec2 screen) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    const RectTransform* rt = rectTransform();
    // Whether a mask sits above is not known here, so underMask is true and the overload looks for
    // a clip itself; false would let hits through outside a mask.
    return rt && Raycast(screen, RaycastPlace{rt->rect(), CanvasGroup::AllowsRaycasts(node()), true});
}

bool Graphic::Raycast(Vec2 screen, const RaycastPlace& place) const {
    if (!raycastTarget || !IsActiveAndEnabled()) return false;
    if (!place.groupsAllow) return false;
    const RectTransform* rt = rectTransform();
    if (!rt || !rt->ContainsScreenPoint(screen, place.rect)) return false;
    if (place.underMask)
        if (auto clip = RectMask::ClipFor(node()); clip && !clip->Contains(screen)) return false;
    return true;
}

}  // namespace eng
