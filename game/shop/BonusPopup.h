#pragma once
// The bonus pack offer: 8000 coins, the arm skins Arms7 and Arms10 and no adverts,
// with a separate no-ads button.
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"

class BonusPopup : public eng::Component {
    GLOAM_COMPONENT(BonusPopup)
public:
    eng::Ref<eng::CanvasGroup> _container;
    eng::Ref<eng::Node> _btnNoAds, _btnBuyAllInOne;

    static void Reflect(eng::TypeBuilder<BonusPopup>& t);

    void OnOpen();
    void OnClose();
    void OnClickClose();
    void OnClickNoAds();
    void OnClickBonusPack();
    // Owns and equips the pack's two arm skins (Arms10 ends equipped).
    static void UnlockItem();
    bool IsShowing() const { return node()->ActiveInHierarchy(); }
};
