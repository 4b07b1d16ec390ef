#pragma once
// The beat mode's level list: a button per authored beat level, back to the menu or
// to the puzzle, and remove-ads. It plays the mode's own level-select music.
#include "engine/core/Reflect.h"

namespace VamboMusicBeat {

class ListLevel : public eng::Component {
    GLOAM_COMPONENT(ListLevel)
public:
    static inline ListLevel* Instance = nullptr;

    eng::Ref<eng::Node> _container;
    bool showing = false;

    static void Reflect(eng::TypeBuilder<ListLevel>& t);

    void OnOpen();
    void OnClose();
    void OnBeginDrag();
    void OnClickBackToMainMenu();
    void OnClickRemoveAds();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace VamboMusicBeat
