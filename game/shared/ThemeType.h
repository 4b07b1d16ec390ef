#pragma once
// Background themes. The name picks the picture folder ("Themes/SnowMountain") and is
// what the owned-themes list stores; Christmas also swaps decorations and music.
#include "engine/core/EnumNames.h"

enum class ThemeType {
    None = 0,
    City = 1,
    Jungle = 2,
    Mountain = 3,
    SnowMountain = 4,
    Park = 5,
    Horror = 6,
    Purple = 7,
    Christmas = 8,
};

GLOAM_ENUM_NAMES(ThemeType, {"None", 0}, {"City", 1}, {"Jungle", 2}, {"Mountain", 3}, {"SnowMountain", 4},
                 {"Park", 5}, {"Horror", 6}, {"Purple", 7}, {"Christmas", 8})
