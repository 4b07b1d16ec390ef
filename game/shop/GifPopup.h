#pragma once
// The gift at the start of some levels: a hand or arm skin the player does not own,
// theirs for one rewarded advert. The decline button grows in two seconds after the
// popup has opened, and the game pauses half a second after it; accepting or
// declining lets it run again.
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/widgets/BasePopup.h"

class GifPopup : public BasePopup {
    GLOAM_COMPONENT_DERIVED(GifPopup, BasePopup)
public:
    eng::Ref<eng::Button> btnLoseIt;
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::Node> nativeAd;
    bool allowClickClose = false;
    bool hasClick = false;
    int currentItemType = -1;
    int ItemId = 0;

    static void Reflect(eng::TypeBuilder<GifPopup>& t);

    void OnOpen();
    void OnExit();
    void OnBuyItem();
    bool IsShowing() const { return IsOpen(); }

private:
    void GetItem();
};
