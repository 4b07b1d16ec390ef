#include "engine/ui/ListCell.h"

namespace eng {
GLOAM_DEFINE_COMPONENT(ListCell)
}  // namespace eng
