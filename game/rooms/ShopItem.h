#pragma once
// One cell of the room shop: a vehicle, equipped, owned or locked with the mark of
// its unlock; a tap equips or obtains it.
#include "engine/core/AssetPath.h"
#include "engine/core/Reflect.h"
#include "game/rooms/ShopData.h"

namespace eng {
class Image;
}

class ShopItem : public eng::Component {
    GLOAM_COMPONENT(ShopItem)
public:
    ShopData Data;
    eng::Ref<eng::Image> _image;
    eng::SpritePath _spriteLock, _spriteUse, _spriteActive;
    eng::Ref<eng::Node> _adsIcon, _tickIcon, _coinIcon, _bonusIcon;

    static void Reflect(eng::TypeBuilder<ShopItem>& t);

    eng::Image* ShopItemImage() const { return _image.Get(); }
    void UpdateUI();
    void OnItemClick();
};
