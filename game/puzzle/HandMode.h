#pragma once
// Which of the character's two hands a HandController is.
#include "engine/core/EnumNames.h"

enum class HandMode { Left = 0, Right = 1 };

GLOAM_ENUM_NAMES(HandMode, {"Left", 0}, {"Right", 1})
