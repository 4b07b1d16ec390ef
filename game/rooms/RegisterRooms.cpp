// The room game's component types and its resource folder.
#include "engine/core/TypeInfo.h"
#include "engine/resources/Resources.h"
#include "game/RegisterGame.h"
#include "game/rooms/Isometric2D.h"
#include "game/rooms/MovingZone.h"
#include "game/rooms/Room.h"
#include "game/rooms/RoomBadgeWatch.h"
#include "game/rooms/RoomCellView.h"
#include "game/rooms/RoomCoinCollision.h"
#include "game/rooms/RoomController.h"
#include "game/rooms/RoomGroupCellView.h"
#include "game/rooms/RoomInputManager.h"
#include "game/rooms/RoomItem.h"
#include "game/rooms/RoomItemChristmas.h"
#include "game/rooms/RoomPopup.h"
#include "game/rooms/RoomShopPopup.h"
#include "game/rooms/ShopEventListener.h"
#include "game/rooms/ShopItem.h"

// Registration goes by template argument, so a new room component needs both its header included
// above and its own Add line here. The folder claim at the end concerns the prefabs that carry
// these components.
void RegisterRooms() {
    eng::TypeRegistry::Add<Room>();
    eng::TypeRegistry::Add<RoomItem>();
    eng::TypeRegistry::Add<RoomItemChristmas>();
    eng::TypeRegistry::Add<RoomInputManager>();
    eng::TypeRegistry::Add<Isometric2D>();
    eng::TypeRegistry::Add<MovingZone>();
    // Components without data of their own are listed too: MovingZone, just above, reflects no
    // fields, yet Room::OnTap looks for it by type.
    eng::TypeRegistry::Add<RoomController>();
    eng::TypeRegistry::Add<RoomCoinCollision>();
    eng::TypeRegistry::Add<RoomPopup>();
    eng::TypeRegistry::Add<RoomCellView>();
    eng::TypeRegistry::Add<RoomGroupCellView>();
    eng::TypeRegistry::Add<RoomBadgeWatch>();
    eng::TypeRegistry::Add<RoomShopPopup>();
    eng::TypeRegistry::Add<ShopItem>();
    eng::TypeRegistry::Add<ShopEventListener>();
    // The rooms are prefabs of their own folder.
    eng::Resources::ClaimFolder("prefab", "Room");
}
