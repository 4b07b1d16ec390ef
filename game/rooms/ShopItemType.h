#pragma once
// The kinds of the room shop's items. Only vehicles are sold; pets and balls keep
// their data for later.
#include "engine/core/EnumNames.h"

enum class ShopItemType { Pet = 0, Ball = 1, Vehicle = 2 };

GLOAM_ENUM_NAMES(ShopItemType, {"Pet", 0}, {"Ball", 1}, {"Vehicle", 2})
