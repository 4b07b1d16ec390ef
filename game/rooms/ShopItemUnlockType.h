#pragma once
// How a locked room shop item is obtained.
#include "engine/core/EnumNames.h"

enum class ShopItemUnlockType { Coin = 0, Video = 1, Bonus = 2 };

GLOAM_ENUM_NAMES(ShopItemUnlockType, {"Coin", 0}, {"Video", 1}, {"Bonus", 2})
