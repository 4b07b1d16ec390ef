#pragma once
// Builds the room popup and the room shop in code, from the room catalogue: the room
// header with its arrows, the slot-kind toggles and item cells of each room, the
// locked-room notes, the shop's vehicle cells and preview, and the badges on the title
// screen's and the win popup's room buttons. Element names are stable so scenarios can
// tap them ("RoomCloseButton", "Cell_1011", "Group_Sofa", "Vehicle_Vehicle1", ...).
namespace eng {
class Scene;
}
class UIController;
class RoomPopup;
class RoomShopPopup;

class RoomScreens {
public:
    struct Built {
        RoomPopup* popup = nullptr;
        RoomShopPopup* shop = nullptr;
    };
    static Built Build(eng::Scene& scene, UIController& ui);
};
