#pragma once
// The random skin offer shared by the gift popup and the HUD's offer: a hand skin or
// an arm skin the player does not own yet (never Arms7 or Arms10, which only the
// packs give), with its picture.
#include <string>

struct RandomItemPick {
    int currentItemType = -1;  // -1 none, 0 hand skin, 1 arm skin
    int ItemId = 0;
    std::string icon;

    static RandomItemPick Roll();
    // Equips the offered item (it becomes owned) and names the analytics event of the
    // offer's kind: `handEvent` or `armEvent`; "" when nothing was offered.
    std::string Grant(const std::string& handEvent, const std::string& armEvent) const;
};
