/*
 * Turns the anchors, pivot, anchored position and size delta into a rect in the node's own space
 * and a local position in its parent's. Both are worked out from the fields on each call; the
 * position last written to the node is remembered, so that a move made by other code can be
 * noticed and kept. A layout pass goes from parent to child and hands the rects down, while screen
 * corners and hit tests combine the rect with the node's world matrix. After a field changes, the
 * layout must be applied before those screen results match it.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(RectTransform)

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

namespace {
Rect ScreenRect() { return Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// The rectangle of the parent in the parent's own space, or the screen when there is
// no parent layout at all (a UI node left outside any canvas still lays out sanely).
Rect ParentSpaceRect(const RectTransform& rt) {
    if (RectTransform* p = rt.ParentRect()) return p->rect();
    return ScreenRect();
}

// The anchors give a share of the parent and sizeDelta is added to it: anchors 0 and 1 in a parent
// 400 wide with sizeDelta -20 give 380. With pivot 0.5, x then runs from -190 to 190.
Rect OwnRect(const RectTransform& rt, const Rect& pr) {
    float w = (rt.anchorMax.x - rt.anchorMin.x) * pr.width + rt.sizeDelta.x;
    float h = (rt.anchorMax.y - rt.anchorMin.y) * pr.height + rt.sizeDelta.y;
    return Rect{-rt.pivot.x * w, -rt.pivot.y * h, w, h};
}

// The pivot also picks the point between the anchors that anchoredPosition counts from: anchors 0
// and 1 in a parent at x -200, width 400, with pivot 0.25 put it at -100.
Vec2 PositionWithin(const RectTransform& rt, const Rect& pr) {
    Vec2 aMin{pr.x + rt.anchorMin.x * pr.width, pr.y + rt.anchorMin.y * pr.height};
    Vec2 aMax{pr.x + rt.anchorMax.x * pr.width, pr.y + rt.anchorMax.y * pr.height};
    Vec2 reference{aMin.x + (aMax.x - aMin.x) * rt.pivot.x, aMin.y + (aMax.y - aMin.y) * rt.pivot.y};
    return reference + rt.anchoredPosition;
}
}  // namespace

void RectTransform::Awake() {
    // A node that already sits somewhere (moved before its first layout) keeps that
    // place only through the anchored position; the layout owns the local position.
    hasApplied_.value = false;
}

void RectTransform::OnEnable() {
    // Layout passes skip inactive subtrees, so a node that shows up again is placed now.
    ApplyLayout();
}

// Looks at the direct parent alone. A plain node there gives nullptr, and ParentSpaceRect then
// falls back to the screen.
RectTransform* RectTransform::ParentRect() const {
    if (!node()) return nullptr;
    if (const Canvas* c = node()->GetComponent<Canvas>(); c && c->IsRootCanvas()) return nullptr;
    Node* p = node()->Parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
    if (node())
        if (const Canvas* c = node()->GetComponent<Canvas>(); c && c->IsRootCanvas()) return c->RootRect();
    return OwnRect(*this, ParentSpaceRect(*this));
}

Vec2 RectTransform::LayoutPosition() const { return PositionWithin(*this, ParentSpaceRect(*this)); }

Vec2 RectTransform::offsetMin() const {
    Rect r = rect();
    Rect pr = ParentSpaceRect(*this);
    Vec2 pos = LayoutPosition();
    return Vec2{pos.x + r.x - (pr.x + anchorMin.x * pr.width), pos.y + r.y - (pr.y + anchorMin.y * pr.height)};
}

Vec2 RectTransform::offsetMax() const {
    Rect r = rect();
    Rect pr = ParentSpaceRect(*this);
    Vec2 pos = LayoutPosition();
    return Vec2{pos.x + r.x + r.width - (pr.x + anchorMax.x * pr.width),
                pos.y + r.y + r.height - (pr.y + anchorMax.y * pr.height)};
}

// Moves the lower-left corner and leaves the upper-right where it is, which takes both a new size
// and a shifted pivot. With pivot 0.5, sizeDelta 100 and anchoredPosition 0 the offsets are -50
// and 50; asking for -30 gives d = 20, sizeDelta 80 and anchoredPosition 10, so the offsets become
// -30 and 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 d = v - offsetMin();
    sizeDelta -= d;
    anchoredPosition += Vec2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    sizeDelta += d;
    anchoredPosition += Vec2{d.x * pivot.x, d.y * pivot.y};
}

// The anchors' span is taken off first, so a size of 300 over a span of 400 stores -100.
// anchoredPosition is untouched, so the rect grows or shrinks about its pivot.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect pr = ParentSpaceRect(*this);
    if (axis == 0) sizeDelta.x = size - (anchorMax.x - anchorMin.x) * pr.width;
    else sizeDelta.y = size - (anchorMax.y - anchorMin.y) * pr.height;
}

void RectTransform::ApplyLayout() {
    Node* n = node();
    if (!n) return;
    if (const Canvas* c = n->GetComponent<Canvas>(); c && c->IsRootCanvas()) return;  // the canvas places itself
    LayoutWithin(ParentSpaceRect(*this));
}

Rect RectTransform::LayoutWithin(const Rect& parentRect) {
    Node* n = node();
    Vec3 lp = n->LocalPosition();
    // A local position other than the last one written was set by other code, and the difference
    // goes into anchoredPosition: written 10, found 15, adds 5. This has to come before the target
    // is worked out, or the move would be overwritten. On the first layout there is nothing to
    // compare with, so the fields win.
    if (*hasApplied_ && (lp.x != applied_->x || lp.y != applied_->y))
        anchoredPosition += Vec2{lp.x - applied_->x, lp.y - applied_->y};
    Vec2 target = PositionWithin(*this, parentRect);
    if (lp.x != target.x || lp.y != target.y) n->SetLocalPosition({target.x, target.y, lp.z});
    applied_.value = target;
    hasApplied_.value = true;
    return OwnRect(*this, parentRect);
}

void RectTransform::ApplyLayoutRecursive() {
    if (node()) LayoutSubtree(ParentSpaceRect(*this));
}

void RectTransform::LayoutSubtree(const Rect& parentRect) {
    Node* n = node();
    const Canvas* c = n->GetComponent<Canvas>();
    // A root canvas ignores the rect handed down and starts its children from its own.
    LayoutChildren(c && c->IsRootCanvas() ? c->RootRect() : LayoutWithin(parentRect));
}

void RectTransform::LayoutChildren(const Rect& own) {
    Node* n = node();
    // Inactive subtrees wait: each node lays itself out again when it is enabled.
    for (auto& child : n->Children()) {
        if (!child->ActiveSelf()) continue;
        // A plain child has no rect to hand on, so the nodes under it get the screen rect, the
        // same space ParentSpaceRect gives them.
        if (auto* rt = child->GetComponent<RectTransform>()) rt->LayoutSubtree(own);
        else
            for (auto& grand : child->Children())  // a plain node in between still carries UI below
                if (auto* g = grand->GetComponent<RectTransform>(); g && grand->ActiveSelf()) g->LayoutSubtree(ScreenRect());
    }
}

void RectTransform::GetScreenCorners(Vec2 out[4]) const {
    Rect r = rect();
    const Affine2& m = node()->WorldMatrix();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

Rect RectTransform::ScreenBounds() const {
    Vec2 c[4];
    GetScreenCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

Vec2 RectTransform::ScreenCenter() const {
    Rect r = rect();
    return node()->TransformPoint(r.Center());
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const { return ContainsScreenPoint(screen, rect()); }

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Rect& r) const {
    const Affine2& m = node()->WorldMatrix();
    float det = m.a * m.d - m.b * m.c;
    if (det == 0) return false;  // scaled to nothing: a popup at scale 0 takes no touches
    // The point is brought into the node's space, so a rotated rect is tested by its true shape
    // and not by its larger screen box.
    return r.Contains(m.Inverse().Apply(screen));
}

Rect RectTransform::RectWithin(const Rect& parentSpace) const {
    if (node())
        if (const Canvas* c = node()->GetComponent<Canvas>(); c && c->IsRootCanvas()) return c->RootRect();
    return OwnRect(*this, parentSpace);
}

Rect RectTransform::ScreenSpaceRect() { return ScreenRect(); }

Canvas* RectTransform::GetCanvas() const { return node() ? node()->GetComponentInParent<Canvas>() : nullptr; }

}  // namespace eng
