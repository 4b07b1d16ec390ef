/*
 * Turns the content of a ScrollRect into pages and brings it to rest with one page centred. Start
 * hooks the scroll rect's drag events, lays the pages out and jumps to the start page; after that
 * drags, direct calls and viewport resizes lead to GoToPage, which either sets the position at
 * once or starts a tween. Both ways finish in EndSnap, which puts back the movement type borrowed
 * for the glide and reports a changed page. The page being headed for and the page last reached
 * are kept apart, so they can differ during a glide.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(ScrollSnap)

void ScrollSnap::Reflect(TypeBuilder<ScrollSnap>& t) {
    t.Field("autoLayoutPages", &ScrollSnap::autoLayoutPages)
        .Field("pageSpacing", &ScrollSnap::pageSpacing)
        .Field("snapDuration", &ScrollSnap::snapDuration)
        .Field("snapEase", &ScrollSnap::snapEase)
        .Field("swipeVelocity", &ScrollSnap::swipeVelocity)
        .Field("startPage", &ScrollSnap::startPage);
}

// Copies the settings only: the listeners of onPageChanged and the RuntimeOnly state start at
// their defaults, so a copy does not take over a glide running on the source.
ScrollSnap::ScrollSnap(const ScrollSnap& o)
    : Component(o),
      autoLayoutPages(o.autoLayoutPages),
      pageSpacing(o.pageSpacing),
      snapDuration(o.snapDuration),
      snapEase(o.snapEase),
      swipeVelocity(o.swipeVelocity),
      startPage(o.startPage) {}

ScrollRect* ScrollSnap::scrollRect() const { return node() ? node()->GetComponent<ScrollRect>() : nullptr; }

bool ScrollSnap::Vertical() const {
    ScrollRect* sr = scrollRect();
    return sr && sr->vertical && !sr->horizontal;
}

std::string ScrollSnap::TweenId() const { return "ui.snap." + std::to_string(HandleIndex()); }

// An index is a position among the active children, so switching a child on or off renumbers the
// pages after it.
std::vector<RectTransform*> ScrollSnap::Pages() const {
    std::vector<RectTransform*> out;
    ScrollRect* sr = scrollRect();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    if (!c) return out;
    for (auto& ch : c->node()->Children())
        if (ch->ActiveSelf())
            if (auto* rt = ch->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

int ScrollSnap::PageCount() const { return static_cast<int>(Pages().size()); }

void ScrollSnap::LayoutPages() {
    ScrollRect* sr = scrollRect();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    if (!c || !autoLayoutPages) return;
    Rect view = sr->ViewBounds();
    auto pages = Pages();
    int n = static_cast<int>(pages.size());
    bool vert = Vertical();
    // Distance from one page to the next. With a view 300 wide, spacing 20 and 3 pages the step is
    // 320 and the content 3 * 320 - 20 = 940, as no gap follows the last page.
    float step = (vert ? view.height : view.width) + pageSpacing;
    c->ApplyLayout();
    if (vert) {
        c->SetAnchors({0, 1}, {1, 1});
        c->pivot = {0.5f, 1};
        c->sizeDelta = {0, std::max(0.0f, n * step - pageSpacing)};
    } else {
        c->SetAnchors({0, 0}, {0, 1});
        c->pivot = {0, 0.5f};
        c->sizeDelta = {std::max(0.0f, n * step - pageSpacing), 0};
    }
    for (int i = 0; i < n; ++i) {
        RectTransform* p = pages[static_cast<size_t>(i)];
        p->ApplyLayout();
        if (vert) {
            p->SetAnchors({0, 1}, {1, 1});
            p->pivot = {0.5f, 1};
            p->sizeDelta = {0, view.height};
            p->anchoredPosition = {0, -i * step};
        } else {
            p->SetAnchors({0, 0}, {0, 1});
            p->pivot = {0, 0.5f};
            p->sizeDelta = {view.width, 0};
            p->anchoredPosition = {i * step, 0};
        }
    }
    c->ApplyLayoutRecursive();
    // LateUpdate compares against this size; without storing it the pages would be laid out again
    // every frame.
    lastViewSize_.value = {view.width, view.height};
}

float ScrollSnap::PositionFor(int page) const {
    ScrollRect* sr = scrollRect();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    RectTransform* v = sr ? sr->ViewRect() : nullptr;
    auto pages = Pages();
    if (!c || !v || page < 0 || page >= static_cast<int>(pages.size())) return 0;
    c->ApplyLayoutRecursive();
    RectTransform* p = pages[static_cast<size_t>(page)];
    // Both centres in the viewport's space; the content's anchored units are the same
    // units while the content sits directly in the viewport.
    Vec2 pc = v->ScreenToLocal(p->ScreenCenter());
    Vec2 vc = v->rect().Center();
    // Shifts the content by the gap between the two centres. If the page's centre lies 320 right
    // of the viewport's while the content is at 0, the result is -320; once the content has moved
    // to -100 the gap is 220 and the result is still -320, so this works in mid-glide too.
    return Vertical() ? c->anchoredPosition.y + (vc.y - pc.y) : c->anchoredPosition.x + (vc.x - pc.x);
}

int ScrollSnap::NearestPage() const {
    ScrollRect* sr = scrollRect();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    int n = PageCount();
    if (!c || n == 0) return 0;
    float now = Vertical() ? c->anchoredPosition.y : c->anchoredPosition.x;
    int best = 0;
    float bestDist = 1e30f;
    for (int i = 0; i < n; ++i) {
        float d = std::fabs(PositionFor(i) - now);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

void ScrollSnap::Start() {
    ScrollRect* sr = scrollRect();
    if (!sr) return;
    Ref<Component> self(this);
    sr->onBeginDrag.AddListener([self] {
        if (auto* s = static_cast<ScrollSnap*>(self.Get())) s->OnDragBegan();
    });
    sr->onEndDrag.AddListener([self] {
        if (auto* s = static_cast<ScrollSnap*>(self.Get())) s->OnDragEnded();
    });
    LayoutPages();
    started_.value = true;
    // No page has index -1, so the first EndSnap reports its page even when that is page 0.
    current_.value = -1;
    GoToPage(startPage, false);
}

void ScrollSnap::OnDestroy() { TweenManager::Kill(TweenId()); }

void ScrollSnap::OnDragBegan() {
    // Grabbing the content in mid-glide ends the glide without EndSnap, so no change is reported
    // for a page that was not reached.
    if (*snapping_) {
        TweenManager::Kill(TweenId());
        if (ScrollRect* sr = scrollRect()) sr->movementType = static_cast<ScrollMovementType>(*savedMovement_);
        snapping_.value = false;
    }
    // The target, not the current page: when a drag interrupts a glide, a swipe counts from the
    // page the glide was heading to.
    dragStartPage_.value = *target_;
}

void ScrollSnap::OnDragEnded() {
    ScrollRect* sr = scrollRect();
    if (!sr) return;
    Vec2 v = sr->velocity();
    float along = Vertical() ? -v.y : v.x;  // positive: moving back towards page 0
    int page = NearestPage();
    // A swipe adds a page only if the drag itself has not already brought another page nearest.
    // From page 1 at along = -800 with a limit of 600 it goes to 2; past either end GoToPage
    // clamps.
    if (page == *dragStartPage_ && std::fabs(along) > swipeVelocity) page += along < 0 ? 1 : -1;
    sr->StopMovement();
    GoToPage(page, true);
}

void ScrollSnap::GoToPage(int page, bool animate) {
    ScrollRect* sr = scrollRect();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    int n = PageCount();
    if (!c || n == 0) return;
    page = std::clamp(page, 0, n - 1);
    // Set at once, so NextPage called twice during a glide moves on two pages.
    target_.value = page;
    float to = PositionFor(page);
    TweenManager::Kill(TweenId());
    // Must come before movementType is saved below: during a glide it is Unrestricted, and saving
    // that would lose the real setting.
    if (*snapping_) sr->movementType = static_cast<ScrollMovementType>(*savedMovement_);
    snapping_.value = false;
    bool vert = Vertical();
    if (!animate || snapDuration <= 0) {
        Vec2 p = c->anchoredPosition;
        (vert ? p.y : p.x) = to;
        sr->StopMovement();
        sr->SetContentAnchoredPosition(p);
        EndSnap(page);
        return;
    }
    // The spring of the edges would pull against the glide; it rests while snapping.
    savedMovement_.value = static_cast<int>(sr->movementType);
    sr->movementType = ScrollMovementType::Unrestricted;
    snapping_.value = true;
    Ref<Component> self(this);
    Ref<Component> srRef(sr);
    Ref<RectTransform> contentRef(c);
    Tweens::To<float>(
        [contentRef, vert] {
            RectTransform* rt = contentRef.Get();
            return rt ? (vert ? rt->anchoredPosition.y : rt->anchoredPosition.x) : 0.0f;
        },
        [srRef, contentRef, vert](float x) {
            auto* s = static_cast<ScrollRect*>(srRef.Get());
            RectTransform* rt = contentRef.Get();
            if (!s || !rt) return;
            Vec2 p = rt->anchoredPosition;
            (vert ? p.y : p.x) = x;
            // Keeps leftover scroll velocity from moving the content against the tween.
            s->StopMovement();
            s->SetContentAnchoredPosition(p);
        },
        to, snapDuration)
        .SetEase(snapEase)
        .SetUpdate(true)
        .SetTarget(node())
        .SetId(TweenId())
        .OnComplete([self, page] {
            if (auto* s = static_cast<ScrollSnap*>(self.Get())) s->EndSnap(page);
        });
}

void ScrollSnap::EndSnap(int page) {
    if (*snapping_)
        if (ScrollRect* sr = scrollRect()) sr->movementType = static_cast<ScrollMovementType>(*savedMovement_);
    snapping_.value = false;
    if (page != *current_) {
        current_.value = page;
        onPageChanged.Invoke(page);
    }
}

void ScrollSnap::LateUpdate() {
    if (!*started_) return;
    ScrollRect* sr = scrollRect();
    if (!sr || !autoLayoutPages) return;
    Rect view = sr->ViewBounds();
    // A resized screen resizes the pages; stay on the page we were on.
    if (Vec2{view.width, view.height} != *lastViewSize_ && !sr->IsDragging()) {
        // During a drag the size stays different from the stored one, so the layout is caught up
        // after the release.
        LayoutPages();
        GoToPage(*target_, false);
    }
}

}  // namespace eng
