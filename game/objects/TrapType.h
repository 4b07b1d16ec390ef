/*
 * Gives each hazard kind a fixed number and a text name. The enum and the name table repeat the
 * same pairs by hand, so a kind that is added, renamed or renumbered in one must be changed in the
 * other too.
 */
#pragma once
// Every hazard kind; the value picks the loss sequence the controller plays.
#include "engine/core/EnumNames.h"

enum class TrapType {
    Normal = 0, Teacher = 1, Spider = 2, Father = 3, Sercurity = 4, Police = 5, Springs = 6, SawBlade = 7,
    Fire = 8, Lazer = 9, Boom = 10, Normal2 = 11, Eggs = 12, View = 13, Police2 = 14, Native = 15, Hive = 16,
    Boxing = 17, SnowBall = 18, Enemy = 19, Girl = 20, Bird = 21,
};

GLOAM_ENUM_NAMES(TrapType, {"Normal", 0}, {"Teacher", 1}, {"Spider", 2}, {"Father", 3}, {"Sercurity", 4},
                 {"Police", 5}, {"Springs", 6}, {"SawBlade", 7}, {"Fire", 8}, {"Lazer", 9}, {"Boom", 10},
                 {"Normal2", 11}, {"Eggs", 12}, {"View", 13}, {"Police2", 14}, {"Native", 15}, {"Hive", 16},
                 {"Boxing", 17}, {"SnowBall", 18}, {"Enemy", 19}, {"Girl", 20}, {"Bird", 21})
