#pragma once
// The room shop: vehicles that change how the character moves and stands in the
// rooms. The free one is owned from the start; the others come for an advert, for
// coins or with the bonus pack.
#include <vector>

#include "engine/core/Reflect.h"
#include "game/rooms/ShopData.h"
#include "game/shared/VehicleType.h"

namespace eng {
class Button;
class CanvasGroup;
class Toggle;
}  // namespace eng
class ShopItem;

class RoomShopPopup : public eng::Component {
    GLOAM_COMPONENT(RoomShopPopup)
public:
    static inline RoomShopPopup* Instance = nullptr;

    eng::Ref<eng::CanvasGroup> _container;
    std::vector<eng::Ref<ShopItem>> ShopVehicleItems;
    std::vector<VehicleType> ListVehicleActives;
    eng::Ref<ShopItem> CurrentVehicle;
    eng::Ref<eng::Toggle> _vehicleToggle;
    eng::Ref<eng::Node> _vehivleTab;
    eng::Ref<eng::Node> _vehiclePreview;
    eng::Ref<eng::Button> _removeAdsButton;

    static void Reflect(eng::TypeBuilder<RoomShopPopup>& t);
    void Awake() override;
    void OnDestroy() override;

    void InitData();
    void OnOpen();
    void OnClose();
    void OnToggleChange(bool isOn);
    void ChangeVehicle(VehicleType vehicleType);
    void RemoveAdsButtonState(bool removeAds);
    void OnClickRemoveADS();
    // The pack grants its vehicles; run whenever the purchase state is refreshed.
    void UnlockBonusVehicles();

    bool IsOpen() const;
    bool IsOwned(VehicleType v) const;
    ShopItem* CellOf(VehicleType v) const;
    const ShopData* CurrentVehicleData() const;
    // The free vehicle: the first vehicle cell.
    ShopItem* FreeVehicle() const;
};
