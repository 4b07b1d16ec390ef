#pragma once
// Hand skins. The enumerator name is part of the sprite paths ("Shops/ItemHands/Pirate")
// and of the owned-hands list in the settings store, so names and values never change.
#include "engine/core/EnumNames.h"

enum class HandType {
    Normal = 0,
    Spiderman = 1,
    Batman = 2,
    Ironman = 3,
    Hulk = 4,
    Pirate = 5,
    Thanos = 6,
    Teeng_Root = 7,
    Captain_America = 8,
    Black_Panther = 9,
    Vision = 10,
    Ant_Man = 11,
    Rocket_Raccoon = 12,
    Hellboy = 13,
    War_Machine = 14,
    Cat = 15,
};

GLOAM_ENUM_NAMES(HandType, {"Normal", 0}, {"Spiderman", 1}, {"Batman", 2}, {"Ironman", 3}, {"Hulk", 4},
                 {"Pirate", 5}, {"Thanos", 6}, {"Teeng_Root", 7}, {"Captain_America", 8}, {"Black_Panther", 9},
                 {"Vision", 10}, {"Ant_Man", 11}, {"Rocket_Raccoon", 12}, {"Hellboy", 13}, {"War_Machine", 14},
                 {"Cat", 15})
