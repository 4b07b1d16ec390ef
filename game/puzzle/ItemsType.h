#pragma once
// Collectible kinds; a level refuses the win while any of its items is uncollected.
#include "engine/core/EnumNames.h"

enum class ItemsType { Normal = 0, ItemGroup = 1, CoinGroup = 2, StarGroup = 3 };

GLOAM_ENUM_NAMES(ItemsType, {"Normal", 0}, {"ItemGroup", 1}, {"CoinGroup", 2}, {"StarGroup", 3})
