#pragma once
// The full-screen popup that hosts one room at a time: it loads the room, shows the
// furniture cells by slot kind, switches between the three rooms (arrows, or a quick
// swipe across the room) and opens the room shop. It also keeps the two item sets for
// the whole run, placed and owned, written through to the store on every change.
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng
class Room;
class RoomCellView;
class RoomGroupCellView;

class RoomPopup : public eng::Component {
    GLOAM_COMPONENT(RoomPopup)
public:
    static inline RoomPopup* Instance = nullptr;
    enum class Buy { Bought, NotEnoughCoins, Refused };

    eng::Ref<eng::CanvasGroup> _container;
    eng::Ref<eng::Node> roomParent;
    eng::Ref<eng::Node> levelParent;
    eng::Ref<eng::Node> btnNotification, btnNotificationWinPopup;
    eng::Ref<eng::Text> roomTittleText;
    eng::Ref<eng::Node> unlockLv30, unlockLv60;
    eng::Ref<eng::Node> room1Tab, room2Tab, room3Tab;
    std::vector<eng::Ref<RoomGroupCellView>> roomGroups;
    std::vector<eng::Ref<RoomCellView>> roomsCellView;
    eng::Ref<eng::Node> leftButton, rightButton;
    std::vector<int> ListRoomActives, ListRoomUnlocks;
    eng::Ref<eng::Node> currentRoomObject;
    bool isOpenFromHome = false, isOpenFromWin = false;
    int RoomOpenID = 1;
    eng::Ref<eng::Node> nativeAd;
    // Our own: the room shop popup over this one.
    eng::Ref<eng::Component> roomShop;

    static void Reflect(eng::TypeBuilder<RoomPopup>& t);
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    bool OpenGameplayWhenClose() const { return openGameplayWhenClose_; }
    void SetOpenGameplayWhenClose(bool v) { openGameplayWhenClose_ = v; }
    Room* CurrentRoom() const { return currentRoom_.Get(); }
    bool IsOpen() const;
    // The loaded room's number (the one asked for last when it did not load).
    int CurrentRoomId() const;

    void InitializeData();
    void OnOpen();
    void OnClose();
    void OnClickClose() { OnClose(); }
    void ChangeRoom(int ID);
    void DestroyRoom();
    void OnToggleChange(bool isOn);
    void OnLeftButtonClick();
    void OnRightButtonClick();
    void ClickShop();
    void ShowHideUnlockLv30(bool isShow);
    void ShowHideUnlockLv60(bool isShow);
    void CheckNotifitaion(int coin);
    bool IsUnlockAll() const;
    void ChangeItemOfRoom(RoomCellView* cell, bool isChoose);
    void UnlockBonusCellItem();
    void ActiveBonusCellItem();
    // A locked coin item: checked, stored, then paid (RoomPurchase), then placed.
    Buy BuyWithCoins(RoomCellView* cell);
    void ShowNativeAd(bool show);

    bool IsActive(int id) const;
    bool IsUnlocked(int id) const;
    RoomCellView* Cell(int id) const;
    // The placed set: this popup's, or the store's when there is no popup (the sample).
    static std::vector<int> ActiveSet();
    // The string-table key of the title shown for a room.
    static const char* Title(int roomId);

private:
    // Owns `cell` (stored when new) and places it instead of the rest of its slot.
    void PlaceCell(RoomCellView* cell, bool isChoose);
    void RefreshCells();
    void FitRoom();

    eng::Ref<Room> currentRoom_;
    bool openGameplayWhenClose_ = false;
    int shownRoom_ = 1;
    eng::RuntimeOnly<bool> counterWasShown_;
};
