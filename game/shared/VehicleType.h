#pragma once
// What the walking character rides in the room. Stored by name (the equipped one and
// the owned list), so the names are part of saved games.
#include "engine/core/EnumNames.h"

enum class VehicleType {
    Normal = 0,
    Vehicle1 = 1,
    Vehicle2 = 2,
    Vehicle3 = 3,
};

GLOAM_ENUM_NAMES(VehicleType, {"Normal", 0}, {"Vehicle1", 1}, {"Vehicle2", 2}, {"Vehicle3", 3})
