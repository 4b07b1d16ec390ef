#pragma once
// Pages on a ScrollRect that snap: on release the content glides (a tween) to the
// page nearest the viewport centre, or to the next one in the direction of a quick
// swipe. The pages are the active children of the content; with autoLayoutPages
// each is sized to the viewport and placed side by side (or one under another when
// the scroll rect is vertical).
#include "engine/core/Reflect.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class ScrollRect;
class RectTransform;

class ScrollSnap : public Component {
    GLOAM_COMPONENT(ScrollSnap)
public:
    bool autoLayoutPages = true;
    float pageSpacing = 0;
    float snapDuration = 0.3f;
    Ease snapEase = Ease::OutCubic;
    // Canvas units per second; a faster release flips to the neighbouring page even
    // when the drag was short.
    float swipeVelocity = 600.0f;
    int startPage = 0;

    UiEvent<int> onPageChanged;

    static void Reflect(TypeBuilder<ScrollSnap>& t);

    ScrollSnap() = default;
    ScrollSnap(const ScrollSnap& o);

    int PageCount() const;
    int CurrentPage() const { return *current_; }
    // The page whose centre is nearest the viewport's centre now.
    int NearestPage() const;
    void GoToPage(int page, bool animate = true);
    void NextPage() { GoToPage(*target_ + 1); }
    void PreviousPage() { GoToPage(*target_ - 1); }
    bool IsSnapping() const { return *snapping_; }

    // Lays the pages out again (a page added, the viewport resized).
    void LayoutPages();

    ScrollRect* scrollRect() const;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<RectTransform*> Pages() const;
    bool Vertical() const;
    // The content position along the axis that centres `page`.
    float PositionFor(int page) const;
    void EndSnap(int page);
    void OnDragBegan();
    void OnDragEnded();
    std::string TweenId() const;

    RuntimeOnly<int> current_;
    RuntimeOnly<int> target_;
    RuntimeOnly<int> dragStartPage_;
    RuntimeOnly<bool> snapping_;
    RuntimeOnly<bool> started_;
    RuntimeOnly<int> savedMovement_;
    RuntimeOnly<Vec2> lastViewSize_;
};

}  // namespace eng
