#pragma once
// How a locked room item is obtained: 200 coins, a rewarded advert, or owning the
// bonus pack (or the optimal-choice pack).
#include "engine/core/EnumNames.h"

enum class RoomUnlockType { Coin = 0, Video = 1, Bonus = 2 };

GLOAM_ENUM_NAMES(RoomUnlockType, {"Coin", 0}, {"Video", 1}, {"Bonus", 2})
