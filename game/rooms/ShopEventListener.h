#pragma once
// Shows the equipped room shop item in a preview: for vehicles, the character in its
// equipped arm skin standing with the equipped ride. Pets and balls have no preview.
#include "engine/core/Reflect.h"
#include "game/rooms/ShopItemType.h"

namespace eng {
class SkeletonGraphic;
}

class ShopEventListener : public eng::Component {
    GLOAM_COMPONENT(ShopEventListener)
public:
    ShopItemType _dataType = ShopItemType::Vehicle;
    bool _isUIPreview = true;
    eng::Ref<eng::SkeletonGraphic> _skeletonGraphic;
    eng::Ref<eng::Node> _currentPetObj;

    static void Reflect(eng::TypeBuilder<ShopEventListener>& t);
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Refresh();

private:
    void OnVehicleChanged() { Refresh(); }
    void OnOtherChanged() {}
    eng::RuntimeOnly<bool> listening_;
};
