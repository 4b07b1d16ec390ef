/*
 * Turns a focus point or an item's rectangle into a clamped normalised scroll position, then
 * applies it at once or over several frames. The item overload converts the item's centre to a
 * content point and hands it to the point overload, so the centring arithmetic lives in one place.
 * The routine variants fix their target when called and leave the movement to
 * LerpToScrollPosition.
 */
#include "game/beat/ScrollViewUntil.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace VamboMusicBeat {

eng::Vec2 ScrollViewUntil::CalculateFocusedScrollPosition(const eng::ScrollRect& scrollView, eng::Vec2 focusPoint) {
    eng::Vec2 out = scrollView.normalizedPosition();
    const eng::RectTransform* content = scrollView.content.Get();
    // Without an assigned viewport, the scroll view's own rectangle serves as the visible area.
    const eng::RectTransform* viewport =
        scrollView.viewport.Get() ? scrollView.viewport.Get() : scrollView.node()->GetComponent<eng::RectTransform>();
    if (!content || !viewport) return out;
    const eng::Vec3 s = content->node()->LocalScale();
    const eng::Vec2 size = content->Size(), view = viewport->Size();
    const float scaledW = size.x * s.x, scaledH = size.y * s.y;
    // An axis that is disabled, or whose content fits the view, keeps its current position; the
    // size test also keeps the divisor above zero. With content 1000 wide at scale 2, a view of
    // 400 and a focus at 500, this gives (1000 - 200) / 1600 = 0.5. A focus at 50 gives a negative
    // value, clamped to 0.
    if (scrollView.horizontal && scaledW > view.x)
        out.x = std::clamp((focusPoint.x * s.x - view.x * 0.5f) / (scaledW - view.x), 0.0f, 1.0f);
    if (scrollView.vertical && scaledH > view.y)
        out.y = std::clamp((focusPoint.y * s.y - view.y * 0.5f) / (scaledH - view.y), 0.0f, 1.0f);
    return out;
}

eng::Vec2 ScrollViewUntil::CalculateFocusedScrollPosition(const eng::ScrollRect& scrollView,
                                                          const eng::RectTransform& item) {
    const eng::RectTransform* content = scrollView.content.Get();
    if (!content) return scrollView.normalizedPosition();
    // The item's centre in the content's space, moved from the pivot to the lower-left corner.
    const eng::Rect r = item.rect();
    eng::Vec2 centre = content->node()->InverseTransformPoint(
        item.node()->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
    const eng::Vec2 size = content->Size();
    // A centre at -200 from a 0.5 pivot on content 1000 wide becomes 300.
    centre.x += size.x * content->pivot.x;
    centre.y += size.y * content->pivot.y;
    return CalculateFocusedScrollPosition(scrollView, centre);
}

void ScrollViewUntil::FocusAtPoint(eng::ScrollRect& scrollView, eng::Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollViewUntil::FocusOnItem(eng::ScrollRect& scrollView, const eng::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

eng::Routine ScrollViewUntil::FocusAtPointRoutine(eng::ScrollRect& scrollView, eng::Vec2 focusPoint, float speed) {
    return LerpToScrollPosition(scrollView, CalculateFocusedScrollPosition(scrollView, focusPoint), speed);
}

eng::Routine ScrollViewUntil::FocusOnItemRoutine(eng::ScrollRect& scrollView, const eng::RectTransform& item,
                                                 float speed) {
    return LerpToScrollPosition(scrollView, CalculateFocusedScrollPosition(scrollView, item), speed);
}

// The scroll view is held by reference across frames, so it must outlive the routine. Speed must
// be positive, or t never reaches 1.
eng::Routine ScrollViewUntil::LerpToScrollPosition(eng::ScrollRect& scrollView, eng::Vec2 target, float speed) {
    const eng::Vec2 start = scrollView.normalizedPosition();
    float t = 0;
    while (t < 1) {
        co_await eng::NextFrame();
        t += speed * eng::Time::unscaledDeltaTime();
        if (t >= 1) break;
        // Halfway through (t = 0.5), k is already 0.75.
        const float k = 1 - (1 - t) * (1 - t);
        scrollView.SetNormalizedPosition({start.x + (target.x - start.x) * k, start.y + (target.y - start.y) * k});
    }
    scrollView.SetNormalizedPosition(target);
}

}  // namespace VamboMusicBeat
