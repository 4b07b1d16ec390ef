#pragma once
// The three music lists of one look of the game (the normal one, Christmas), handed to
// SoundManager::ChangeSpecialEventSound when the theme changes.
#include <vector>

#include "engine/core/AssetPath.h"

struct SpecialEventSound {
    std::vector<eng::SoundPath> listMusicMainMenu;
    std::vector<eng::SoundPath> listMusicSelectLevel;
    std::vector<eng::SoundPath> listMusicGamePlay;
};
