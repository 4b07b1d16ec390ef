#pragma once
// The slot kinds of the three rooms: one item of each is placed at a time. The first
// eight belong to the living room, 8 to 10 to the bathroom, 11 to 15 to the bedroom.
// The names are part of the analytics event a locked item's tap sends.
#include "engine/core/EnumNames.h"

enum class RoomGroup {
    Window = 0,
    Sofa = 1,
    Table = 2,
    Shelf = 3,
    Tivi = 4,
    Carpet = 5,
    Pet = 6,
    Wall = 7,
    Bathtub = 8,
    Washstand = 9,
    Shower = 10,
    Room3Wall = 11,
    Room3Bed = 12,
    Room3Table = 13,
    Room3Lamp = 14,
    Room3Window = 15,
};

GLOAM_ENUM_NAMES(RoomGroup, {"Window", 0}, {"Sofa", 1}, {"Table", 2}, {"Shelf", 3}, {"Tivi", 4}, {"Carpet", 5},
                 {"Pet", 6}, {"Wall", 7}, {"Bathtub", 8}, {"Washstand", 9}, {"Shower", 10}, {"Room3Wall", 11},
                 {"Room3Bed", 12}, {"Room3Table", 13}, {"Room3Lamp", 14}, {"Room3Window", 15})
