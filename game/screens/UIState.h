#pragma once
// The top-level screen the interface shows.
#include "engine/core/EnumNames.h"

enum class UIState { GamePlay = 0, Main = 1, SelectLevel = 2 };

GLOAM_ENUM_NAMES(UIState, {"GamePlay", 0}, {"Main", 1}, {"SelectLevel", 2})
