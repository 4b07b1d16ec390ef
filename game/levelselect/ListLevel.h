#pragma once
// Level select: the 120 numbered levels three to a row on a recycling list, and a
// footer row with the cross-promotion. Each cell shows its level's state; it opens with
// the current level's row in view (centred, or the end of the list for the last rows).
#include <memory>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/ui/ListViewDelegate.h"

namespace eng {
class ListView;
}
class CrossAdsCellView;
class Data;
class LevelRowCellView;

class ListLevel : public eng::Component, public eng::ListViewDelegate {
    GLOAM_COMPONENT(ListLevel)
public:
    static constexpr float kCellHeight = 275;

    eng::Ref<eng::Node> removeAdsButton;
    eng::Ref<eng::Node> container;
    std::vector<std::shared_ptr<Data>> _data;
    eng::Ref<eng::ListView> scroller;
    eng::Ref<LevelRowCellView> rowCellViewTemplate;
    eng::Ref<CrossAdsCellView> footerCellViewTemplate;
    int numberOfCellsPerRow = 3;
    bool IsShow = false;
    static inline ListLevel* instance = nullptr;
    int TotalRow = 0;

    static void Reflect(eng::TypeBuilder<ListLevel>& t);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnOpen(bool scrollToFirst, bool firstOpen);
    void OnClose();
    void OnClickBackToMainMenu();
    void OnBeginDrag();
    void OnRemoveAds();
    void RemoveAdsButtonState(bool removeAds);
    void LoadData();

    // The recycling list asks these.
    int NumberOfCells(eng::ListView& list) override { return GetNumberOfCells(list); }
    float CellSize(eng::ListView& list, int dataIndex) override { return GetCellViewSize(list, dataIndex); }
    eng::Node* CellView(eng::ListView& list, int dataIndex, int cellIndex) override;
    int GetNumberOfCells(eng::ListView&) const { return static_cast<int>(_data.size()); }
    float GetCellViewSize(eng::ListView&, int) const { return kCellHeight; }

    // The row and offset an opening jumps to for the progress now.
    struct Jump {
        int row = 0;
        float offset = 0.5f;
    };
    Jump OpeningJump(bool scrollToFirst, bool firstOpen) const;

private:
    void EnsureLoaded();
    // While a banner shows, the grid ends on it rather than under it.
    void KeepGridAboveBanner();
    bool loaded_ = false;
    float gridBottom_ = -1;  // the grid's own bottom offset, before any banner
};
