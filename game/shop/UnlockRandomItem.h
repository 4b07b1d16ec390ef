#pragma once
// The random skin offer of the HUD (and of the win and daily popups): a hand or arm
// skin the player does not own yet, given for one rewarded advert.
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

class UnlockRandomItem : public eng::Component {
    GLOAM_COMPONENT(UnlockRandomItem)
public:
    eng::Ref<eng::Image> _icon;
    int currentItemType = -1;  // -1 none, 0 hand skin, 1 arm skin
    int ItemId = 0;

    static void Reflect(eng::TypeBuilder<UnlockRandomItem>& t);

    // Picks the offered item again; the offer shows exactly when there is one.
    void TryGetRandomItem();
    void OnItemClick();
    static std::string GetSpriteHand(int type) { return "Shop/StatusBars/" + std::to_string(type); }
    void Hide() { node()->SetActive(false); }
};
