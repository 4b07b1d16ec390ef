#pragma once
// Scroll-view focusing: the normalised position that brings a point (or a cell) of
// the content to the middle of the viewport, set at once or eased in over frames.
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class RectTransform;
class ScrollRect;
}  // namespace eng

namespace VamboMusicBeat {

class ScrollViewUntil {
public:
    // focusPoint: in the content's space, from its lower-left corner.
    static eng::Vec2 CalculateFocusedScrollPosition(const eng::ScrollRect& scrollView, eng::Vec2 focusPoint);
    static eng::Vec2 CalculateFocusedScrollPosition(const eng::ScrollRect& scrollView, const eng::RectTransform& item);
    static void FocusAtPoint(eng::ScrollRect& scrollView, eng::Vec2 focusPoint);
    static void FocusOnItem(eng::ScrollRect& scrollView, const eng::RectTransform& item);
    // Routines (start them on a host): t grows by speed x unscaled frame time, the
    // position eases out, and lands exactly on the target.
    static eng::Routine FocusAtPointRoutine(eng::ScrollRect& scrollView, eng::Vec2 focusPoint, float speed);
    static eng::Routine FocusOnItemRoutine(eng::ScrollRect& scrollView, const eng::RectTransform& item, float speed);
    static eng::Routine LerpToScrollPosition(eng::ScrollRect& scrollView, eng::Vec2 target, float speed);
};

}  // namespace VamboMusicBeat
