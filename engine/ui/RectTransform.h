#pragma once
// The layout of a UI node: a rectangle placed inside its parent's rectangle by
// anchors (fractions of the parent), a pivot (a fraction of its own size), an
// anchored position (from the anchor reference point to the pivot) and a size delta
// (the size beyond the anchors' span). Canvas units throughout; the canvas maps them
// to screen pixels.
//
// The node's own transform carries the result: ApplyLayout writes the local position,
// so rotation, scale and scale tweens of the node apply to drawing and hit tests alike.
// A move of the node made by someone else (a tween, game code) is taken into the
// anchored position on the next layout, so the two never fight.
#include "engine/core/Reflect.h"

namespace eng {

class Canvas;

class RectTransform : public Component {
    GLOAM_COMPONENT(RectTransform)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    static void Reflect(TypeBuilder<RectTransform>& t);

    // The rectangle in the node's own space (the pivot at the origin).
    Rect rect() const;
    Vec2 Size() const { Rect r = rect(); return {r.width, r.height}; }
    // Distances of the lower-left and upper-right corners from their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets the size along one axis (0 = x, 1 = y), whatever the anchors span.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Shorthands for code-built screens.
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    void Stretch() { anchorMin = {0, 0}; anchorMax = {1, 1}; sizeDelta = {0, 0}; anchoredPosition = {0, 0}; }

    // The nearest ancestor's rect transform (nullptr at the canvas root).
    RectTransform* ParentRect() const;
    // The local position the layout puts the node at.
    Vec2 LayoutPosition() const;
    // Writes the layout into the node (and adopts outside moves first).
    void ApplyLayout();
    // The layout of this node and its whole subtree, parents first. Each rect is
    // computed once and handed down, so a pass costs one visit per node.
    void ApplyLayoutRecursive();
    // The layout of the subtree below this node, whose own rect is `own` (a root
    // canvas that has just placed itself).
    void LayoutChildren(const Rect& own);

    // Corners in screen pixels (origin bottom-left): lower-left, upper-left,
    // upper-right, lower-right.
    void GetScreenCorners(Vec2 out[4]) const;
    Rect ScreenBounds() const;  // axis-aligned box around the corners
    Vec2 ScreenCenter() const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // The same for a rect already worked out (what rect() gives now).
    bool ContainsScreenPoint(Vec2 screen, const Rect& rect) const;
    // What rect() gives, given the rect of the space the node lays out in (its parent's
    // rect, the screen's under a plain parent; a root canvas has its own).
    Rect RectWithin(const Rect& parentSpace) const;
    // The space a UI node under a plain (non-UI) parent lays out in: the screen.
    static Rect ScreenSpaceRect();
    Vec2 ScreenToLocal(Vec2 screen) const { return node()->InverseTransformPoint(screen); }

    // The canvas this node belongs to (nearest Canvas up the tree).
    Canvas* GetCanvas() const;

    void Awake() override;
    void OnEnable() override;

private:
    // The layout within a known parent rect (in the parent's space); returns this rect.
    Rect LayoutWithin(const Rect& parentRect);
    void LayoutSubtree(const Rect& parentRect);

    RuntimeOnly<Vec2> applied_;
    RuntimeOnly<bool> hasApplied_;
};

}  // namespace eng
