#pragma once
// The HUD's random skin offer: a hand or arm skin the player does not own yet.
#include "engine/core/Reflect.h"

class UnlockRandomItem : public eng::Component {
    GLOAM_COMPONENT(UnlockRandomItem)
public:
    int currentItemType = -1;  // -1 none, 0 hand skin, 1 arm skin
    int ItemId = 0;

    // Picks the offered item again; the offer shows exactly when there is one.
    void TryGetRandomItem();
    void Hide() { node()->SetActive(false); }
};
