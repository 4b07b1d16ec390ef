#pragma once
// What a ListView asks of whoever fills it: how many cells, how long each is along
// the scrolling axis (canvas units), and the view of a cell (taken from
// ListView::GetCellView so views are recycled).
namespace eng {

class ListView;
class Node;

class ListViewDelegate {
public:
    virtual ~ListViewDelegate() = default;
    virtual int NumberOfCells(ListView& list) = 0;
    virtual float CellSize(ListView& list, int dataIndex) = 0;
    // `cellIndex` counts the views handed out since the last reload.
    virtual Node* CellView(ListView& list, int dataIndex, int cellIndex) = 0;
    // A view scrolled into or out of sight (it stays alive for reuse).
    virtual void CellVisibilityChanged(ListView& /*list*/, Node* /*view*/, bool /*visible*/) {}
};

}  // namespace eng
