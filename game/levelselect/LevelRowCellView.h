#pragma once
// A row of the level select grid: one LevelCellView per column, showing the levels
// startingIndex * columns + 1 onwards.
#include <memory>
#include <vector>

#include "engine/ui/ListCell.h"

class Data;
class LevelCellView;

class LevelRowCellView : public eng::ListCell {
    GLOAM_COMPONENT_DERIVED(LevelRowCellView, eng::ListCell)
public:
    std::vector<eng::Ref<LevelCellView>> rowCellViews;

    static void Reflect(eng::TypeBuilder<LevelRowCellView>& t);

    void SetData(const std::vector<std::shared_ptr<Data>>& data, int startingIndex);
    void RefreshCellView() override;

private:
    std::vector<std::shared_ptr<Data>> data_;
};
