#pragma once
// A recycling list on a ScrollRect: only the cells in view (plus lookAhead canvas
// units either side) have live views; a view scrolled out is deactivated and handed
// back by GetCellView for the next cell that scrolls in. Cell sizes may differ.
//
//   list->SetDelegate(this);           // NumberOfCells / CellSize / CellView
//   list->ReloadData();                // back to the start
//   list->JumpToDataIndex(33, 0.5f, 0.5f);  // centre cell 33
//
// The content rect is laid out by the list: anchored to the top (vertical) or the
// left (horizontal), as long as all cells, spacing and padding together.
#include <map>
#include <vector>

#include "engine/core/Reflect.h"

namespace eng {

class ListViewDelegate;
class ScrollRect;
class RectTransform;

enum class ListScrollDirection { Vertical = 0, Horizontal = 1 };

class ListView : public Component {
    GLOAM_COMPONENT(ListView)
public:
    ListScrollDirection scrollDirection = ListScrollDirection::Vertical;
    float spacing = 0;
    float paddingStart = 0;  // top or left
    float paddingEnd = 0;
    float lookAhead = 0;

    static void Reflect(TypeBuilder<ListView>& t);

    ListView() = default;
    ListView(const ListView& o);

    // `owner`, when given, is checked before every call so a destroyed delegate is
    // never called.
    void SetDelegate(ListViewDelegate* d, Component* owner = nullptr);
    ListViewDelegate* Delegate() const;

    // Asks the delegate again for everything; the scroll position becomes
    // `scrollPositionFactor` of the scrollable length (0: the start).
    void ReloadData(float scrollPositionFactor = 0);
    // A view for a cell: a recycled one made from `cellTemplate`, or a new clone.
    Node* GetCellView(const Node& cellTemplate);
    template <class T> T* GetCellView(const T& cellTemplate) {
        Node* n = GetCellView(*cellTemplate.node());
        return n ? n->GetComponent<T>() : nullptr;
    }

    // Jumps at once so that the point `cellOffset` (0 start .. 1 end) along cell
    // `dataIndex` sits at `scrollerOffset` (0 start .. 1 end) of the viewport,
    // clamped to the list's ends. With useSpacing the cell counts half the spacing
    // on each side, so rows stay evenly framed.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true);

    float ScrollPosition() const;  // canvas units from the start
    void SetScrollPosition(float p);
    float ScrollSize() const;      // how far it can scroll
    float ViewportSize() const;
    int NumberOfCells() const { return static_cast<int>(sizes_->size()); }
    float CellStart(int dataIndex) const;  // from the content's start

    // Data indices with a live view, ascending.
    std::vector<int> ActiveDataIndices() const;
    Node* CellViewAt(int dataIndex) const;
    void RefreshActiveCellViews();
    // How many views exist, shown or kept for reuse.
    size_t ViewCount() const;

    // Places and fetches the views for the current scroll position.
    void Refresh();

    ScrollRect* scrollRect() const;
    void Start() override;
    void LateUpdate() override;

private:
    bool Axis() const { return scrollDirection == ListScrollDirection::Horizontal; }
    void Recycle(int dataIndex, Node* view);
    void PlaceCell(Node* view, int dataIndex);
    void LayoutContent();

    RuntimeOnly<ListViewDelegate*> delegate_;
    RuntimeOnly<Ref<Component>> delegateOwner_;
    RuntimeOnly<bool> hasOwner_;
    RuntimeOnly<std::vector<float>> sizes_;
    RuntimeOnly<std::vector<float>> starts_;
    RuntimeOnly<std::map<int, Ref<Node>>> active_;
    RuntimeOnly<std::map<const Node*, std::vector<Ref<Node>>>> pool_;
    RuntimeOnly<std::map<const Node*, const Node*>> templateOf_;
    RuntimeOnly<int> handedOut_;
    RuntimeOnly<float> lastRefreshed_;
    RuntimeOnly<bool> loaded_;
    RuntimeOnly<bool> subscribed_;
};

}  // namespace eng

GLOAM_ENUM_NAMES(eng::ListScrollDirection, {"Vertical", 0}, {"Horizontal", 1})
