#pragma once
// What one room shop item is: its kind, how it is obtained and, for a vehicle, the
// character's standing and moving animations with it. Read from the shop's data file.
#include <string>

#include "game/rooms/ShopItemType.h"
#include "game/rooms/ShopItemUnlockType.h"
#include "game/shared/VehicleType.h"

struct ShopData {
    ShopItemType Type = ShopItemType::Vehicle;
    ShopItemUnlockType UnlockType = ShopItemUnlockType::Video;
    VehicleType VehicleID = VehicleType::Normal;
    std::string IconUnlockPath = "Shop/Icon/";
    std::string PetObjectPath = "Shop/PetReward/Pet";
    std::string PetPreviewObjectPath = "Shop/PetPreview/Pet";
    std::string IdleAnim = "idle";
    std::string MoveAnim = "walk";
    // Our own additions: the cell's picture, its name, and its price for Coin.
    std::string Icon;
    std::string Name;
    int Price = 200;
};
