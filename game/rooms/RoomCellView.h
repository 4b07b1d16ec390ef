#pragma once
// One furniture cell of the room popup: its look says placed, owned or locked (with
// the price mark of its unlock), and a tap places, buys or offers it.
#include "engine/core/AssetPath.h"
#include "engine/core/Reflect.h"
#include "game/rooms/RoomGroup.h"
#include "game/rooms/RoomUnlockType.h"

namespace eng {
class Image;
}

class RoomCellView : public eng::Component {
    GLOAM_COMPONENT(RoomCellView)
public:
    int CellID = 0;
    int RoomID = 1;
    bool IsDefault = false;
    RoomUnlockType UnlockType = RoomUnlockType::Coin;
    // The slot kind of the item, so the sets can be kept with no room loaded.
    RoomGroup Group = RoomGroup::Window;
    eng::Ref<eng::Image> image;
    eng::SpritePath lockSprite, unlockSprite, currentSprite;
    eng::Ref<eng::Node> lockObj, currentObj, videoObj, coinObj, bonusObj;

    static void Reflect(eng::TypeBuilder<RoomCellView>& t);

    void UpdateUI();
    void OnCellClick();
};
