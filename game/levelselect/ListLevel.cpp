/*
 * Runs the level select list: builds its data, supplies recycled cells on request, and chooses
 * where the list opens. EnsureLoaded does the one-time wiring and fills _data with one RowData per
 * row plus a closing FooterData. The list then calls back through the delegate methods, and
 * CellView picks the template by the type of the entry. OnOpen and OnClose show and hide the
 * screen, while LateUpdate keeps the grid's lower edge clear of the banner.
 */
#include "game/levelselect/ListLevel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/SoundManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/AdsManager.h"
#include "game/levelselect/CrossAdsCellView.h"
#include "game/levelselect/FooterData.h"
#include "game/levelselect/LevelRowCellView.h"
#include "game/levelselect/RowData.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(ListLevel)

void ListLevel::Reflect(eng::TypeBuilder<ListLevel>& t) {
    t.Field("removeAdsButton", &ListLevel::removeAdsButton)
        .Field("container", &ListLevel::container)
        .Field("scroller", &ListLevel::scroller)
        .Field("rowCellViewTemplate", &ListLevel::rowCellViewTemplate)
        .Field("footerCellViewTemplate", &ListLevel::footerCellViewTemplate)
        .Field("numberOfCellsPerRow", &ListLevel::numberOfCellsPerRow);
}

void ListLevel::Awake() { instance = this; }

void ListLevel::OnEnable() { RemoveAdsButtonState(SectionSettings::RemoveAds()); }

void ListLevel::Start() { EnsureLoaded(); }

// Checked each frame, so the grid follows a banner that appears, changes height or goes away while
// the screen is open.
void ListLevel::LateUpdate() { KeepGridAboveBanner(); }

void ListLevel::KeepGridAboveBanner() {
    eng::ListView* list = scroller.Get();
    auto* rt = list ? list->node()->GetComponent<eng::RectTransform>() : nullptr;
    eng::Node* parent = list ? list->node()->Parent() : nullptr;
    if (!rt || !parent) return;
    // A negative gridBottom_ means not yet measured. It has to be read before the first change
    // below, or a lifted position would be taken for the resting one.
    if (gridBottom_ < 0) gridBottom_ = rt->offsetMin().y;
    TALMIRO::AdsManager* ads = TALMIRO::AdsManager::Existing();
    float px = ads ? ads->BannerTopPixels() : 0.0f;
    // The banner's top is in screen pixels, the grid's inset in the parent's local units.
    // Converting both that height and the screen origin and subtracting gives the banner's height
    // in local units.
    float lift = px > 0 ? parent->InverseTransformPoint(eng::Vec2{0, px}).y - parent->InverseTransformPoint(eng::Vec2{}).y : 0;
    // With a resting inset of 30, a lift of 150 puts the bottom at 160, while no banner gives
    // max(30, 10) = 30.
    float bottom = std::max(gridBottom_, lift + 10);
    if (rt->offsetMin().y != bottom) rt->SetOffsetMin({rt->offsetMin().x, bottom});
}

void ListLevel::OnDestroy() {
    // A newer ListLevel may have taken over instance in its Awake, and that one must stay
    // registered.
    if (instance == this) instance = nullptr;
}

// Called from both Start and OnOpen, whichever comes first; loaded_ keeps the listeners from being
// added twice.
void ListLevel::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    // This value is used as a divisor below and in OpeningJump, so zero or less must be replaced
    // first.
    if (numberOfCellsPerRow < 1) {
        eng::Log::Warn("ui") << "level select: numberOfCellsPerRow " << numberOfCellsPerRow << " is not a count; using 3";
        numberOfCellsPerRow = 3;
    }
    eng::Ref<ListLevel> self(this);
    if (auto* n = removeAdsButton.Get())
        if (auto* b = n->GetComponent<eng::Button>())
            b->onClick.AddListener([self] {
                if (auto* l = self.Get()) l->OnRemoveAds();
            });
    if (auto* list = scroller.Get())
        if (auto* sr = list->node()->GetComponent<eng::ScrollRect>())
            sr->onBeginDrag.AddListener([self] {
                if (auto* l = self.Get()) l->OnBeginDrag();
            });
    // The delegate is set before LoadData, whose ReloadData makes the list ask for its cells.
    if (auto* list = scroller.Get()) list->SetDelegate(this, this);
    const int total = SectionSettings::TotalLevel();
    // Rounds up so a part-filled last row still counts: 120 levels at 3 per row give 40 rows, 121
    // would give 41.
    TotalRow = total / numberOfCellsPerRow + (total % numberOfCellsPerRow != 0 ? 1 : 0);
    LoadData();
}

void ListLevel::LoadData() {
    _data.clear();
    // Row ids count from 1 but sit at indices from 0, so row 1 is _data[0] and the footer is
    // _data[TotalRow].
    for (int r = 1; r <= TotalRow; ++r) _data.push_back(std::make_shared<RowData>(r));
    _data.push_back(std::make_shared<FooterData>());
    if (auto* list = scroller.Get()) list->ReloadData();
}

eng::Node* ListLevel::CellView(eng::ListView& list, int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return nullptr;
    const int per = numberOfCellsPerRow;
    if (dynamic_cast<RowData*>(_data[static_cast<size_t>(dataIndex)].get())) {
        LevelRowCellView* tmpl = rowCellViewTemplate.Get();
        LevelRowCellView* row = tmpl ? list.GetCellView(*tmpl) : nullptr;
        if (!row) return nullptr;
        // The name counts from 0: index 2 is "Cell 6 to 8" although its cells show levels 7 to 9.
        row->node()->name = "Cell " + std::to_string(dataIndex * per) + " to " + std::to_string(dataIndex * per + per - 1);
        row->SetData(_data, dataIndex);
        return row->node();
    }
    CrossAdsCellView* tmpl = footerCellViewTemplate.Get();
    CrossAdsCellView* footer = tmpl ? list.GetCellView(*tmpl) : nullptr;
    if (!footer) return nullptr;
    footer->node()->name = "[Cross Ads]";
    footer->SetData(_data, dataIndex);
    return footer->node();
}

ListLevel::Jump ListLevel::OpeningJump(bool scrollToFirst, bool firstOpen) const {
    const int P = numberOfCellsPerRow;
    // Index of the last row of levels, not of the footer after it: with 120 levels at 3 per row,
    // 119 / 3 = 39.
    const int R = (SectionSettings::TotalLevel() - 1) / P;
    auto rowOf = [&](int level) {
        Jump j;
        const int b = (std::max(level, 1) - 1) / P;
        // A row is centred only if at least P rows of levels follow it. With P = 3 and R = 39,
        // level 111 is in row 36 and is centred; level 112 is in row 37, so the jump goes to row
        // 39 with offset 1 instead.
        if (P - 1 < R - b) {
            j.row = b;
            j.offset = 0.5f;
        } else {
            j.row = R;
            j.offset = 1;
        }
        return j;
    };
    // firstOpen wins over scrollToFirst when both are set.
    if (firstOpen) return rowOf(SectionSettings::BiggestPlayLevel());
    if (scrollToFirst) return Jump{0, 0.5f};
    return rowOf(GameController::currentLevelID);
}

void ListLevel::OnOpen(bool scrollToFirst, bool firstOpen) {
    node()->SetActive(true);
    EnsureLoaded();
    eng::Time::SetTimeScale(1);
    if (auto* c = container.Get()) {
        c->SetActive(true);
        c->SetLocalPosition({0, 0, 0});
    }
    eng::ListView* list = scroller.Get();
    if (list) {
        // Reloading comes before the jump so the cells show current progress and the jump works on
        // fresh data.
        list->ReloadData();
        Jump j = OpeningJump(scrollToFirst, firstOpen);
        list->JumpToDataIndex(j.row, j.offset, j.offset, true);
    }
    RemoveAdsButtonState(SectionSettings::RemoveAds());
    IsShow = true;
}

void ListLevel::OnClose() {
    IsShow = false;
    if (auto* c = container.Get()) c->SetActive(false);
    node()->SetActive(false);
}

void ListLevel::OnClickBackToMainMenu() {
    if (auto* sm = SoundManager::Existing()) sm->PlayBackgroundSound(sm->listMusicMainMenu, true);
    if (auto* ui = UIController::Instance) ui->ShowMain();
}

void ListLevel::OnBeginDrag() { PuzzleFx::PlaySound("sfx_slide"); }

void ListLevel::OnRemoveAds() {
    // The button is not hidden here; OnEnable, OnOpen or a call to RemoveAdsButtonState updates it
    // from the purchase state.
    if (auto* ui = UIController::Instance) ui->PurchaseRemoveAds(nullptr);
}

void ListLevel::RemoveAdsButtonState(bool removeAds) {
    if (auto* b = removeAdsButton.Get()) b->SetActive(!removeAds);
}
