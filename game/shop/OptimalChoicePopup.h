#pragma once
// The optimal-choice pack offer: 9000 coins, the arm skins Arms7 and Arms10 and no
// adverts. Opened by the win popup now and then and by a locked bonus arm skin.
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"

class OptimalChoicePopup : public eng::Component {
    GLOAM_COMPONENT(OptimalChoicePopup)
public:
    eng::Ref<eng::CanvasGroup> _container;

    static void Reflect(eng::TypeBuilder<OptimalChoicePopup>& t);

    void OnOpen();
    void OnClose();
    void OnClickBuyOptimalChoice();
    bool IsShowing() const { return node()->ActiveInHierarchy(); }
};
