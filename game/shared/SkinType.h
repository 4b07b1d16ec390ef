#pragma once
// Arm skins. The value indexes the character's arm materials and body sprites and picks
// the head skin "char-" + (value + 1); the name is what the owned-skins list stores.
#include "engine/core/EnumNames.h"

enum class SkinType {
    Normal = 0,
    Arms1 = 1,
    Arms2 = 2,
    Arms3 = 3,
    Arms4 = 4,
    Arms5 = 5,
    Arms6 = 6,
    Arms7 = 7,
    Arms8 = 8,
    Arms9 = 9,
    Arms10 = 10,
    Arms11 = 11,
};

GLOAM_ENUM_NAMES(SkinType, {"Normal", 0}, {"Arms1", 1}, {"Arms2", 2}, {"Arms3", 3}, {"Arms4", 4}, {"Arms5", 5},
                 {"Arms6", 6}, {"Arms7", 7}, {"Arms8", 8}, {"Arms9", 9}, {"Arms10", 10}, {"Arms11", 11})
