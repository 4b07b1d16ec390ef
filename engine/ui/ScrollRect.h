#pragma once
// A scrolling view: a content rect dragged inside a viewport rect, horizontally
// and/or vertically, that keeps gliding after release (inertia, slowing by
// decelerationRate per second) and springs back when pulled past its edges
// (Elastic), stops at them (Clamped) or goes anywhere (Unrestricted).
//
// normalizedPosition is (0, 0) with the content's lower-left corner on the
// viewport's lower-left, (1, 1) with the upper-right corners together; a vertical
// list starts at the top, normalized y = 1.
#include "engine/core/Reflect.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace eng {



enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component, public PointerHandler {
    GLOAM_COMPONENT(ScrollRect)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // default: this node's rect
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    // Canvas units one wheel notch moves the content. With inertia the notch becomes a
    // push that glides that far (and a spin of the wheel adds up); without, a jump.
    float scrollSensitivity = 120.0f;

    UiEvent<Vec2> onValueChanged;  // the normalized position
    UiEvent<> onBeginDrag;
    UiEvent<> onEndDrag;

    static void Reflect(TypeBuilder<ScrollRect>& t);

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);

    Vec2 velocity() const { return *velocity_; }
    void SetVelocity(Vec2 v) { velocity_.value = v; }
    void StopMovement() { velocity_.value = {}; }
    bool IsDragging() const { return *dragging_; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

    RectTransform* ViewRect() const;
    // Content and viewport boxes in the viewport's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // Moves the content to an anchored position (only along the enabled axes).
    void SetContentAnchoredPosition(Vec2 p);

    unsigned PointerEvents() const override { return kInitializeDrag | kBeginDrag | kDrag | kEndDrag | kScroll; }
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    void LateUpdate() override;
    void OnDisable() override;

    // How far the content would have to move to come back inside its limits after
    // moving by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);

private:
    void SetNormalizedAxis(int axis, float value);
    void NotifyIfMoved();

    RuntimeOnly<Vec2> velocity_;
    RuntimeOnly<bool> dragging_;
    RuntimeOnly<Vec2> pointerStartLocal_;
    RuntimeOnly<Vec2> contentStart_;
    RuntimeOnly<Vec2> prevPosition_;
    RuntimeOnly<Rect> prevContentBounds_;
    RuntimeOnly<Vec2> lastNotified_;
    RuntimeOnly<bool> notifiedOnce_;
};

}  // namespace eng

GLOAM_ENUM_NAMES(eng::ScrollMovementType, {"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2})
