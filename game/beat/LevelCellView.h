#pragma once
// One button of the beat level list: starts its level behind a fade.
#include "engine/core/Reflect.h"

namespace VamboMusicBeat {

class LevelCellView : public eng::Component {
    GLOAM_COMPONENT(LevelCellView)
public:
    int ID = 1;

    static void Reflect(eng::TypeBuilder<LevelCellView>& t);

    void OnLevelButtonClick();
    // The flag is kept for the callers that pass it; it changes nothing.
    void LoadLevel(bool isPlayLevelAds);
};

}  // namespace VamboMusicBeat
