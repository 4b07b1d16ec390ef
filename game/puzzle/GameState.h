#pragma once
// Where the session stands; the menus reset it, the puzzle only reads it.
#include "engine/core/EnumNames.h"

enum class GameState { Normal = 0, Begin = 1, GamePlaying = 2, Finish = 3 };

GLOAM_ENUM_NAMES(GameState, {"Normal", 0}, {"Begin", 1}, {"GamePlaying", 2}, {"Finish", 3})
