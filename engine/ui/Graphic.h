#pragma once
// Base of the UI elements that draw (Image, Text): a colour and whether the pointer
// can hit it. The rect is the node's RectTransform.
#include "engine/core/Reflect.h"

namespace eng {

class UiDrawContext;
class RectTransform;

class Graphic : public Component {
    GLOAM_COMPONENT(Graphic)
public:
    Color color = Color::White();
    bool raycastTarget = true;

    static void Reflect(TypeBuilder<Graphic>& t);

    // Set by a button's colour transition; multiplies the colour when drawing.
    Color transitionTint = Color::White();

    RectTransform* rectTransform() const;
    void SetAlpha(float a) { color.a = a; }
    // The colour with every canvas group's alpha above applied.
    Color DrawColor() const;

    // True when the pointer at `screen` hits this element (active, a ray cast target,
    // inside the rect and inside every mask above).
    bool Raycast(Vec2 screen) const;
    // What the event system has worked out on its way down the tree, so an element
    // need not climb to the canvas: the node's rect, whether the canvas groups above
    // let rays through, and whether any mask sits above.
    struct RaycastPlace {
        Rect rect;
        bool groupsAllow = true;
        bool underMask = false;
    };
    virtual bool Raycast(Vec2 screen, const RaycastPlace& place) const;
    virtual void Draw(UiDrawContext& ctx) = 0;

    void Awake() override;
};

}  // namespace eng
