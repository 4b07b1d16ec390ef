#pragma once
// Level select. For now a plain screen: the level the progress has reached, a play
// button into it and a way back to the title screen. The scrolling list of levels
// will take this screen's place.
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

class ListLevel : public eng::Component {
    GLOAM_COMPONENT(ListLevel)
public:
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Node> removeAdsButton;

    static void Reflect(eng::TypeBuilder<ListLevel>& t);

    void OnOpen(bool scrollToFirst, bool firstOpen);
    void OnClose();
    void OnClickPlay();
    void OnClickBack();
    void RemoveAdsButtonState(bool removeAds);
};
