/*
 * Reflects a cell's identifier; its data and cell indices stay unreflected.
 */
#include "engine/ui/ListCell.h"

#include "engine/core/TypeBuilder.h"

namespace eng {
GLOAM_DEFINE_COMPONENT(ListCell)

void ListCell::Reflect(TypeBuilder<ListCell>& t) { t.Field("cellIdentifier", &ListCell::cellIdentifier); }
}  // namespace eng
