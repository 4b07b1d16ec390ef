/*
 * Hands one list row's data to its cells, turning a zero-based row index into one-based level
 * numbers.
 */
#include "game/levelselect/LevelRowCellView.h"

#include "engine/core/TypeBuilder.h"
#include "game/levelselect/LevelCellView.h"

GLOAM_DEFINE_COMPONENT(LevelRowCellView)

void LevelRowCellView::Reflect(eng::TypeBuilder<LevelRowCellView>& t) {
    t.Field("rowCellViews", &LevelRowCellView::rowCellViews);
}

void LevelRowCellView::SetData(const std::vector<std::shared_ptr<Data>>& data, int startingIndex) {
    // RefreshCellView passes data_ itself, so the copy is skipped then.
    if (&data != &data_) data_ = data;
    dataIndex = startingIndex;
    const int columns = static_cast<int>(rowCellViews.size());
    // With three columns, row index 2 gives its cells levels 7, 8 and 9.
    for (int c = 0; c < columns; ++c)
        if (auto* cell = rowCellViews[static_cast<size_t>(c)].Get()) cell->SetData(data, startingIndex * columns + c + 1);
}

void LevelRowCellView::RefreshCellView() {
    if (dataIndex >= 0) SetData(data_, dataIndex);
}
