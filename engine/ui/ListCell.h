#pragma once
// Base of cell views shown by a ListView: it knows which data index it shows now.
// Game cell views derive from it (a row of level buttons, a shop cell).
#include "engine/core/Reflect.h"

namespace eng {

class ListCell : public Component {
    GLOAM_COMPONENT(ListCell)
public:
    int dataIndex = -1;
    int cellIndex = -1;
    std::string cellIdentifier;

    static void Reflect(TypeBuilder<ListCell>& t);

    // Asks the cell to show its data again (the list's RefreshActiveCellViews).
    virtual void RefreshCellView() {}
};

}  // namespace eng
