#pragma once
// What the head is doing: idle, looking towards the dragged hand, or straining.
#include "engine/core/EnumNames.h"

enum class FolowState { Normal = 0, UpLeft = 1, DownLeft = 2, UpRight = 3, DownRight = 4, Max1 = 5, Max2 = 6 };

GLOAM_ENUM_NAMES(FolowState, {"Normal", 0}, {"UpLeft", 1}, {"DownLeft", 2}, {"UpRight", 3}, {"DownRight", 4},
                 {"Max1", 5}, {"Max2", 6})
