/*
 * Scrolls by changing the content's anchored position, with limits measured in the viewport's
 * space. A drag records where the press and the content started and places the content from those
 * on each move; the wheel either jumps the content or adds to the velocity. LateUpdate then glides
 * or springs the content while no drag is on, and during a drag it measures the velocity that will
 * carry on after release. The listeners hear of a change through one check that compares the
 * normalized position with the last one seen.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(ScrollRect)

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

// Copies the settings alone. The event listeners and the state of any drag or glide start fresh in
// the copy.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o),
      PointerHandler(o),
      content(o.content),
      viewport(o.viewport),
      horizontal(o.horizontal),
      vertical(o.vertical),
      movementType(o.movementType),
      elasticity(o.elasticity),
      inertia(o.inertia),
      decelerationRate(o.decelerationRate),
      scrollSensitivity(o.scrollSensitivity) {}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return node() ? node()->GetComponent<RectTransform>() : nullptr;
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = ViewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v) return {};
    // The layout runs first so that the world matrix read below matches the rect. This means a
    // const call can still write to the content's node.
    c->ApplyLayout();
    Rect r = c->rect();
    Affine2 toView = v->node()->WorldMatrix().Inverse() * c->node()->WorldMatrix();
    Vec2 pts[4] = {toView.Apply({r.x, r.y}), toView.Apply({r.x, r.y + r.height}),
                   toView.Apply({r.x + r.width, r.y + r.height}), toView.Apply({r.x + r.width, r.y})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Vec2& p : pts) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Rect b{x0, y0, x1 - x0, y1 - y0};
    // Content smaller than the view scrolls as if it were the view's size, placed by
    // its pivot, so a short list rests against its top (or wherever its pivot says).
    Rect view = ViewBounds();
    Vec2 pivot = c->pivot;
    if (b.width < view.width) {
        float grow = view.width - b.width;
        b.x -= grow * pivot.x;
        b.width = view.width;
    }
    // With the view at y -200..200 and content of height 100 at 100..200 with pivot 1, grow is 300
    // and the box becomes -200..200, so the content counts as in place.
    if (b.height < view.height) {
        float grow = view.height - b.height;
        b.y -= grow * pivot.y;
        b.height = view.height;
    }
    return b;
}

// The result is what must be added to bring the content back, 0 on an axis that is within limits
// or switched off. With a view at 0..400 and content at -600..400, a delta of -50 puts the top at
// 350 and gives an offset of 50. When both edges are off, the top and the left are served first.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == ScrollMovementType::Unrestricted) return offset;
    Rect b = ContentBounds();
    Rect v = ViewBounds();
    if (horizontal) {
        float minX = b.x + delta.x, maxX = b.x + b.width + delta.x;
        if (minX > v.x + 1e-3f) offset.x = v.x - minX;
        else if (maxX < v.x + v.width - 1e-3f) offset.x = v.x + v.width - maxX;
    }
    if (vertical) {
        float minY = b.y + delta.y, maxY = b.y + b.height + delta.y;
        if (maxY < v.y + v.height - 1e-3f) offset.y = v.y + v.height - maxY;
        else if (minY > v.y + 1e-3f) offset.y = v.y - minY;
    }
    return offset;
}

// Turns the distance pulled past an edge into the smaller distance shown, which nears viewSize but
// never reaches it. A pull of 100 in a view of 400 shows about 48. The sign is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    if (p == c->anchoredPosition) return;
    // Without this call, the layout after the assignment would find the outside move and add it on
    // top of p.
    c->ApplyLayout();  // take in any outside move first
    c->anchoredPosition = p;
    c->ApplyLayout();
}

Vec2 ScrollRect::normalizedPosition() const {
    Rect b = ContentBounds();
    Rect v = ViewBounds();
    auto axis = [](float bMin, float bSize, float vMin, float vSize) {
        // Nothing is hidden on this axis, so the division below would be by about zero; the answer
        // is 0 or 1 by which side the content sits on.
        if (bSize <= vSize + 1e-3f) return vMin > bMin + 1e-3f ? 1.0f : 0.0f;
        return (vMin - bMin) / (bSize - vSize);
    };
    return {axis(b.x, b.width, v.x, v.width), axis(b.y, b.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect b = ContentBounds();
    Rect v = ViewBounds();
    float hidden = axis == 0 ? b.width - v.width : b.height - v.height;
    float bMin = axis == 0 ? b.x : b.y;
    float vMin = axis == 0 ? v.x : v.y;
    // Solves normalizedPosition for the content's lower edge. With 600 hidden and the view's edge
    // at 0, a value of 0.5 wants the edge at -300; content now at -600 moves up by 300. The value
    // is not clamped, and the horizontal and vertical switches are not consulted.
    float wantMin = vMin - value * hidden;
    float move = wantMin - bMin;
    if (std::fabs(move) < 1e-4f) return;
    c->ApplyLayout();
    if (axis == 0) c->anchoredPosition.x += move;
    else c->anchoredPosition.y += move;
    c->ApplyLayout();
    // Stops the glide on this axis only, so it does not carry the content away from the place just
    // set.
    velocity_.value = axis == 0 ? Vec2{0, velocity_->y} : Vec2{velocity_->x, 0};
    NotifyIfMoved();
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

// A touch catches a gliding list at once, before it is known whether the press becomes a drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_.value = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = ViewRect();
    RectTransform* c = content.Get();
    if (!v || !c || !IsActiveAndEnabled()) return;
    c->ApplyLayout();
    // From where the finger went down, so the content does not lag the finger by the
    // drag threshold.
    pointerStartLocal_.value = v->ScreenToLocal(e.pressPosition);
    contentStart_.value = c->anchoredPosition;
    dragging_.value = true;
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = ViewRect();
    RectTransform* c = content.Get();
    if (!*dragging_ || !v || !c) return;
    Vec2 local = v->ScreenToLocal(e.position);
    // The viewport's local units and the content's anchored units agree while the
    // content's parent is the viewport (or carries no extra scale).
    Vec2 position = *contentStart_ + (local - *pointerStartLocal_);
    // The position comes from the start of the drag and not from the last event, so the edge
    // resistance is not applied on top of itself. The offset needs a delta from where the content
    // is now, because that is where its bounds are measured.
    Vec2 offset = CalculateOffset(position - c->anchoredPosition);
    position += offset;
    if (movementType == ScrollMovementType::Elastic) {
        Rect view = ViewBounds();
        // The offset has already brought the content back to the edge; this lets it out again by
        // the damped amount, so a pull of 100 past the edge of a view 400 wide shows about 48.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // A begin that was refused never set the flag, so no end is reported for it.
    if (!*dragging_) return;
    dragging_.value = false;
    onEndDrag.Invoke();
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c || *dragging_ || !IsActiveAndEnabled()) return;
    Vec2 d = e.scrollDelta;
    // A list that scrolls one way takes whichever turn of the wheel is larger.
    if (vertical && !horizontal) {
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    // Turning the wheel away from you shows what is above: the content moves down. On a
    // sideways list the same turn shows what is to the right.
    const Vec2 move{-d.x * scrollSensitivity, -d.y * scrollSensitivity};
    if (!inertia) {
        Vec2 p = c->anchoredPosition + move;
        // Without inertia an elastic list also stops at its edges here, since the jump is
        // corrected before it is applied.
        if (movementType != ScrollMovementType::Unrestricted) p += CalculateOffset(p - c->anchoredPosition);
        SetContentAnchoredPosition(p);
        return;
    }
    // A push that glides `move` far: the distance of a velocity v decaying by
    // decelerationRate per second is v / ln(1 / decelerationRate).
    const float k = -std::log(std::clamp(decelerationRate, 0.001f, 0.999f));
    Vec2& v = velocity_.value;
    for (int axis = 0; axis < 2; ++axis) {
        float& va = axis == 0 ? v.x : v.y;
        // At a decelerationRate of 0.135, k is about 2, so a move of 120 units needs a push of
        // about 240 units per second. The clamp on the rate keeps the logarithm finite and k above
        // zero.
        float push = (axis == 0 ? move.x : move.y) * k;
        if (push == 0) continue;
        if (va * push < 0) va = 0;  // turned back: the old glide stops
        va += push;
    }
}

// With the flag cleared, later drag and end events of the same press do nothing.
void ScrollRect::OnDisable() { dragging_.value = false; velocity_.value = {}; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({0, 0});
    if (!*dragging_ && dt > 0 && (offset != Vec2{} || *velocity_ != Vec2{})) {
        Vec2 position = c->anchoredPosition;
        Vec2& vel = velocity_.value;
        for (int axis = 0; axis < 2; ++axis) {
            float& pos = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? vel.x : vel.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movementType == ScrollMovementType::Elastic && off != 0) {
                float target = pos + off;
                // The spring works on the same velocity as the glide, so content that runs past an
                // edge carries its speed into the spring. The small thresholds below end the
                // motion, which would otherwise creep on.
                pos = Mathf::SmoothDamp(pos, target, v, elasticity, 1e9f, dt);
                if (std::fabs(v) < 1) v = 0;
                if (std::fabs(target - pos) < 0.01f) pos = target;
            } else if (inertia) {
                // Raising the rate to dt makes the slowing independent of the frame rate: at
                // 0.135, half a second keeps about 0.37, and two such steps keep 0.135.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                pos += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == ScrollMovementType::Clamped) {
            // Checked after the glide step, so the content is never placed beyond the edge even
            // for one frame.
            Vec2 clampOff = CalculateOffset(position - c->anchoredPosition);
            position += clampOff;
        }
        SetContentAnchoredPosition(position);
    }
    if (*dragging_ && inertia && dt > 0) {
        Vec2 now = c->anchoredPosition;
        Vec2 fresh = (now - *prevPosition_) / dt;
        // Blends towards the newest speed, by 0.2 for a frame of 0.02 seconds, so one uneven frame
        // does not decide the glide and a finger that rests before release lets the speed fade.
        velocity_.value = Vec2::Lerp(*velocity_, fresh, std::min(1.0f, dt * 10));
    }
    // Stored on every pass, dragging or not, so the first frame of a drag measures from the frame
    // before it. It must follow the measurement above, which needs the old value.
    prevPosition_.value = c->anchoredPosition;
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    Vec2 n = normalizedPosition();
    // The first call only records the position, so the listeners are not told about the starting
    // place. A repeat with the same value is silent, as when LateUpdate follows a position set by
    // code.
    if (*notifiedOnce_ && n == *lastNotified_) return;
    bool first = !*notifiedOnce_;
    notifiedOnce_.value = true;
    lastNotified_.value = n;
    if (!first) onValueChanged.Invoke(n);
}

}  // namespace eng
