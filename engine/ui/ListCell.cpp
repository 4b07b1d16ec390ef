#include "engine/ui/ListCell.h"

namespace eng {
GLOAM_REGISTER_COMPONENT(ListCell)
}  // namespace eng
