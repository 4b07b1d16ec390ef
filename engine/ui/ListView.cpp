/*
 * Shows a long list with few views by keeping only cells near the viewport active and reusing the
 * rest. ReloadData asks the delegate for the count and sizes, LayoutContent turns them into start
 * offsets and a content length, and Refresh compares those offsets with the scroll position. Cells
 * that left go through Recycle into a pool kept per template; cells that entered come from the
 * delegate's CellView, which can call GetCellView to draw on that pool. Scroll events,
 * SetScrollPosition and LateUpdate all lead to Refresh, which does nothing until ReloadData has
 * run once.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/ListViewDelegate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(ListView)

void ListView::Reflect(TypeBuilder<ListView>& t) {
    t.Field("scrollDirection", &ListView::scrollDirection)
        .Field("spacing", &ListView::spacing)
        .Field("paddingStart", &ListView::paddingStart)
        .Field("paddingEnd", &ListView::paddingEnd)
        .Field("lookAhead", &ListView::lookAhead);
}

// Only the settings are copied. Delegate, sizes, views and pool start out fresh, so a clone does
// not recycle the original's views and needs its own SetDelegate and ReloadData.
ListView::ListView(const ListView& o)
    : Component(o),
      scrollDirection(o.scrollDirection),
      spacing(o.spacing),
      paddingStart(o.paddingStart),
      paddingEnd(o.paddingEnd),
      lookAhead(o.lookAhead) {}

ScrollRect* ListView::scrollRect() const { return node() ? node()->GetComponent<ScrollRect>() : nullptr; }

void ListView::SetDelegate(ListViewDelegate* d, Component* owner) {
    delegate_.value = d;
    delegateOwner_.value.Reset(owner);
    // Kept apart from the Ref, whose null alone could mean either no owner given or an owner since
    // destroyed.
    hasOwner_.value = owner != nullptr;
}

ListViewDelegate* ListView::Delegate() const {
    if (*hasOwner_ && !delegateOwner_->Get()) return nullptr;
    return *delegate_;
}

void ListView::Start() {
    if (ScrollRect* sr = scrollRect(); sr && !*subscribed_) {
        Ref<Component> self(this);
        sr->onValueChanged.AddListener([self](Vec2) {
            if (auto* lv = static_cast<ListView*>(self.Get())) lv->Refresh();
        });
        subscribed_.value = true;
    }
}

float ListView::ViewportSize() const {
    ScrollRect* sr = scrollRect();
    if (!sr) return 0;
    Rect v = sr->ViewBounds();
    return Axis() ? v.width : v.height;
}

float ListView::ScrollSize() const {
    ScrollRect* sr = scrollRect();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    if (!c) return 0;
    Vec2 size = c->Size();
    return std::max(0.0f, (Axis() ? size.x : size.y) - ViewportSize());
}

float ListView::ScrollPosition() const {
    ScrollRect* sr = scrollRect();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    if (!c) return 0;
    c->ApplyLayout();
    // Scrolling on moves the content left or up, and y grows upwards: 120 units in is x = -120 or
    // y = 120.
    return Axis() ? -c->anchoredPosition.x : c->anchoredPosition.y;
}

void ListView::SetScrollPosition(float p) {
    ScrollRect* sr = scrollRect();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    if (!c) return;
    c->ApplyLayout();
    if (Axis()) c->anchoredPosition.x = -p;
    else c->anchoredPosition.y = p;
    c->ApplyLayout();
    sr->StopMovement();
    Refresh();
}

float ListView::CellStart(int i) const {
    if (i < 0 || i >= NumberOfCells()) return 0;
    return (*starts_)[static_cast<size_t>(i)];
}

void ListView::LayoutContent() {
    ScrollRect* sr = scrollRect();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    if (!c) return;
    float total = paddingStart + paddingEnd;
    starts_->clear();
    float at = paddingStart;
    for (size_t i = 0; i < sizes_->size(); ++i) {
        starts_->push_back(at);
        // Spacing goes only between cells. Padding 10 at both ends, spacing 5 and two cells of 50
        // give starts 10 and 65 and a total of 125.
        at += (*sizes_)[i] + (i + 1 < sizes_->size() ? spacing : 0);
    }
    total = at + paddingEnd;
    c->ApplyLayout();
    if (Axis()) {
        c->SetAnchors({0, 0}, {0, 1});
        c->pivot = {0, 0.5f};
        c->sizeDelta = {total, 0};
        c->anchoredPosition.y = 0;
    } else {
        c->SetAnchors({0, 1}, {1, 1});
        c->pivot = {0.5f, 1};
        c->sizeDelta = {0, total};
        c->anchoredPosition.x = 0;
    }
    c->ApplyLayout();
}

void ListView::ReloadData(float factor) {
    ListViewDelegate* d = Delegate();
    // Recycle calls the delegate, which may reach back into this list, so the loop runs over a
    // copy. Doing this before the delegate is asked again puts the old views in the pool for
    // reuse.
    for (auto& [index, view] : std::map<int, Ref<Node>>(*active_)) Recycle(index, view.Get());
    active_->clear();
    handedOut_.value = 0;
    sizes_->clear();
    if (d) {
        int n = std::max(0, d->NumberOfCells(*this));
        for (int i = 0; i < n; ++i) {
            float s = d->CellSize(*this, i);
            // A negative or absurd size would break the position search; show it as empty.
            if (!(s >= 0) || !std::isfinite(s)) s = 0;
            sizes_->push_back(s);
        }
    }
    LayoutContent();
    // Must be set before SetScrollPosition, whose Refresh would otherwise return at once and show
    // no cells.
    loaded_.value = true;
    SetScrollPosition(Mathf::Clamp01(factor) * ScrollSize());
}

Node* ListView::GetCellView(const Node& cellTemplate) {
    ScrollRect* sr = scrollRect();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    Node* parent = c ? c->node() : node();
    // Pools are keyed by the template node's address, so reuse needs the same template node each
    // time.
    auto& free = (*pool_)[&cellTemplate];
    while (!free.empty()) {
        Node* n = free.back().Get();
        free.pop_back();
        if (n && !n->IsDestroyPending()) {
            n->SetActive(true);
            ++handedOut_.value;
            return n;
        }
    }
    Scene* s = scene();
    if (!s) return nullptr;
    Node* n = s->Instantiate(cellTemplate, parent);
    if (!n) return nullptr;
    n->SetActive(true);
    (*templateOf_)[n] = &cellTemplate;
    ++handedOut_.value;
    return n;
}

void ListView::Recycle(int dataIndex, Node* view) {
    if (!view) return;
    // Told before the view is switched off and loses its dataIndex, so the delegate can still see
    // which cell it showed.
    if (ListViewDelegate* d = Delegate()) d->CellVisibilityChanged(*this, view, false);
    view->SetActive(false);
    if (auto* cell = view->GetComponent<ListCell>()) cell->dataIndex = -1;
    auto it = templateOf_->find(view);
    if (it != templateOf_->end()) (*pool_)[it->second].push_back(Ref<Node>(view));
    (void)dataIndex;
}

void ListView::PlaceCell(Node* view, int i) {
    ScrollRect* sr = scrollRect();
    RectTransform* c = sr ? sr->content.Get() : nullptr;
    if (c && view->Parent() != c->node()) view->SetParent(c->node(), false);
    RectTransform* rt = view->GetComponent<RectTransform>();
    if (!rt) rt = view->AddComponent<RectTransform>();
    float start = (*starts_)[static_cast<size_t>(i)];
    float size = (*sizes_)[static_cast<size_t>(i)];
    rt->ApplyLayout();
    if (Axis()) {
        rt->SetAnchors({0, 0}, {0, 1});
        rt->pivot = {0, 0.5f};
        rt->sizeDelta = {size, 0};
        rt->anchoredPosition = {start, 0};
    } else {
        rt->SetAnchors({0, 1}, {1, 1});
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, size};
        rt->anchoredPosition = {0, -start};
    }
    rt->ApplyLayoutRecursive();
}

void ListView::Refresh() {
    if (!*loaded_) return;
    ListViewDelegate* d = Delegate();
    float pos = ScrollPosition();
    lastRefreshed_.value = pos;
    float from = pos - lookAhead, to = pos + ViewportSize() + lookAhead;
    int n = NumberOfCells();
    // First cell ending after `from`, and the first starting at or after `to`.
    auto ends = [&](int i) { return (*starts_)[static_cast<size_t>(i)] + (*sizes_)[static_cast<size_t>(i)]; };
    int first = 0;
    {
        // Binary search, which relies on cell ends never decreasing. With three 50 unit cells from
        // 0 and `from` at 50, mid 1 ends at 100 so hi = 1, then mid 0 ends at 50 so lo = 1: a cell
        // that only touches the edge is left out.
        int lo = 0, hi = n;
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (ends(mid) <= from) lo = mid + 1;
            else hi = mid;
        }
        first = lo;
    }
    int last = first;
    while (last < n && (*starts_)[static_cast<size_t>(last)] < to) ++last;  // one past the end
    // Recycling comes before fetching so the views just freed can serve the cells that scroll in.
    // The loop runs over a copy because it erases from active_.
    for (auto& [index, view] : std::map<int, Ref<Node>>(*active_))
        if (index < first || index >= last || !view.Get()) {
            Recycle(index, view.Get());
            active_->erase(index);
        }
    if (!d) return;
    for (int i = first; i < last; ++i) {
        if (active_->count(i)) continue;
        Node* view = d->CellView(*this, i, *handedOut_);
        if (!view) {
            Log::Once(LogLevel::Warn, "ui", "a list delegate returned no view for a cell; the cell stays empty");
            continue;
        }
        if (!templateOf_->count(view)) (*templateOf_)[view] = nullptr;  // made by the delegate itself
        view->SetActive(true);
        if (auto* cell = view->GetComponent<ListCell>()) {
            cell->dataIndex = i;
            // GetCellView has raised the count by now: the first cell was passed 0 and, after one
            // such call, gets 1 - 1 = 0 here.
            cell->cellIndex = *handedOut_ - 1;
        }
        PlaceCell(view, i);
        (*active_)[i] = Ref<Node>(view);
        d->CellVisibilityChanged(*this, view, true);
    }
}

void ListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) {
    int n = NumberOfCells();
    if (n == 0) return;
    dataIndex = std::clamp(dataIndex, 0, n - 1);
    float start = CellStart(dataIndex);
    float size = (*sizes_)[static_cast<size_t>(dataIndex)];
    if (useSpacing) {
        start -= spacing * 0.5f;
        size += spacing;
    }
    // Cells of 100 with spacing 10, no padding and a 600 viewport: cell 33 starts at 3630, widened
    // to start 3625 and size 110, so centring it gives 3625 + 55 - 300 = 3380.
    float target = start + cellOffset * size - scrollerOffset * ViewportSize();
    SetScrollPosition(std::clamp(target, 0.0f, ScrollSize()));
}

std::vector<int> ListView::ActiveDataIndices() const {
    std::vector<int> out;
    for (auto& [i, v] : *active_)
        if (v.Get()) out.push_back(i);
    return out;
}

Node* ListView::CellViewAt(int dataIndex) const {
    auto it = active_->find(dataIndex);
    return it == active_->end() ? nullptr : it->second.Get();
}

void ListView::RefreshActiveCellViews() {
    // Walks active_ itself and not a copy, so a RefreshCellView must not add or remove shown
    // cells.
    for (auto& [i, v] : *active_)
        if (Node* n = v.Get())
            if (auto* cell = n->GetComponent<ListCell>()) cell->RefreshCellView();
}

size_t ListView::ViewCount() const {
    size_t count = 0;
    for (auto& [i, v] : *active_)
        if (v.Get()) ++count;
    for (auto& [t, list] : *pool_)
        for (auto& v : list)
            if (v.Get()) ++count;
    return count;
}

void ListView::LateUpdate() {
    // Catches moves that did not come through the scroll listener, such as code setting the
    // content's position directly. An exact comparison works since both values come from
    // ScrollPosition.
    if (*loaded_ && ScrollPosition() != *lastRefreshed_) Refresh();
}

}  // namespace eng
