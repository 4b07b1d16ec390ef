#pragma once
// Mechanism kinds: decorations that show the outcome, and hand-operated switches.
#include "engine/core/EnumNames.h"

enum class FeatureType { Ending = 0, Swith = 1 };

GLOAM_ENUM_NAMES(FeatureType, {"Ending", 0}, {"Swith", 1})
