#pragma once
// The beat mode's own music: what its level list plays.
#include <vector>

#include "engine/core/AssetPath.h"

namespace VamboMusicBeat {

class BeatMusic {
public:
    static const std::vector<eng::SoundPath>& SelectLevel() {
        static const std::vector<eng::SoundPath> list{eng::SoundPath{"Music/beat_select_1"},
                                                      eng::SoundPath{"Music/beat_select_2"}};
        return list;
    }
};

}  // namespace VamboMusicBeat
