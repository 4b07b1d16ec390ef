#pragma once
// The room game's data: every furniture cell (id, room, slot kind, unlock, default,
// picture) and every room shop item, read from "RoomData/Catalogue". A file that does
// not read gives an empty catalogue and one log line: the popup then has no cells and
// the rooms show what they were saved with.
#include <string>
#include <vector>

#include "game/rooms/RoomGroup.h"
#include "game/rooms/RoomUnlockType.h"
#include "game/rooms/ShopData.h"

class RoomCatalogue {
public:
    struct Cell {
        int id = 0;
        int room = 1;
        RoomGroup group = RoomGroup::Window;
        RoomUnlockType unlock = RoomUnlockType::Coin;
        bool isDefault = false;
        std::string icon;
    };
    std::vector<Cell> cells;
    std::vector<ShopData> vehicles;

    static RoomCatalogue Load(const std::string& resourcePath = "RoomData/Catalogue");
    // Parses a catalogue document; `error` says what is wrong (empty when it read).
    static RoomCatalogue FromJson(const std::string& text, std::string& error);
    // The slot kinds of a room, in the order its cells first name them.
    std::vector<RoomGroup> GroupsOf(int room) const;
};
