/*
 * Runs the room screen: it builds one room at a time from its prefab, keeps the lists of placed
 * and owned item ids, and sells or places items. Buying, choosing and bonus unlocking all end in
 * PlaceCell, which updates and saves the lists before the loaded room is told. Room items read the
 * placed list through ActiveSet. InitializeData fills the lists, so it has to run before anything
 * is placed or bought. OnOpen puts away the screen underneath according to the UI state, and
 * OnClose brings it back by the same state.
 */
#include "game/rooms/RoomPopup.h"

#include "game/widgets/NativeAdHolder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/SoundManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/rooms/Room.h"
#include "game/rooms/RoomCellView.h"
#include "game/rooms/RoomGroupCellView.h"
#include "game/rooms/RoomInputManager.h"
#include "game/rooms/RoomPurchase.h"
#include "game/rooms/RoomRules.h"
#include "game/rooms/RoomShopPopup.h"
#include "game/services/Bridge.h"
#include "game/shared/ResourcesCache.h"
#include "game/coins/CoinContainer.h"
#include "game/hud/GamePlay.h"
#include "game/menu/MainMenu.h"
#include "game/screens/UIController.h"
#include "game/results/WinPopup.h"

GLOAM_DEFINE_COMPONENT(RoomPopup)

void RoomPopup::Reflect(eng::TypeBuilder<RoomPopup>& t) {
    t.Field("_container", &RoomPopup::_container)
        .Field("roomParent", &RoomPopup::roomParent)
        .Field("levelParent", &RoomPopup::levelParent)
        .Field("btnNotification", &RoomPopup::btnNotification)
        .Field("btnNotificationWinPopup", &RoomPopup::btnNotificationWinPopup)
        .Field("roomTittleText", &RoomPopup::roomTittleText)
        .Field("unlockLv30", &RoomPopup::unlockLv30)
        .Field("unlockLv60", &RoomPopup::unlockLv60)
        .Field("room1Tab", &RoomPopup::room1Tab)
        .Field("room2Tab", &RoomPopup::room2Tab)
        .Field("room3Tab", &RoomPopup::room3Tab)
        .Field("roomGroups", &RoomPopup::roomGroups)
        .Field("roomsCellView", &RoomPopup::roomsCellView)
        .Field("leftButton", &RoomPopup::leftButton)
        .Field("rightButton", &RoomPopup::rightButton)
        .Field("nativeAd", &RoomPopup::nativeAd);
}

namespace {
bool Contains(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

void SetActive(const eng::Ref<eng::Node>& r, bool on) {
    if (eng::Node* n = r.Get()) n->SetActive(on);
}

UIController* Ui() { return UIController::Instance; }
}  // namespace

void RoomPopup::Awake() { Instance = this; }

void RoomPopup::OnDestroy() {
    // Only the registered popup clears the pointer, so destroying another one leaves the
    // registration intact.
    if (Instance == this) Instance = nullptr;
}

// The live popup's list wins over the saved one; without a popup the saved set answers.
std::vector<int> RoomPopup::ActiveSet() {
    if (Instance) return Instance->ListRoomActives;
    return SectionSettings::GetCurrentRoomActives();
}

// These are text keys handed to SetKey, not the words shown. Ids other than 1 and 2 give the
// bedroom's key.
const char* RoomPopup::Title(int roomId) {
    if (roomId == 1) return "living_room";
    if (roomId == 2) return "bathroom";
    return "bedroom";
}

bool RoomPopup::IsOpen() const { return node()->ActiveSelf(); }
bool RoomPopup::IsActive(int id) const { return Contains(ListRoomActives, id); }
bool RoomPopup::IsUnlocked(int id) const { return Contains(ListRoomUnlocks, id); }

RoomCellView* RoomPopup::Cell(int id) const {
    for (auto& r : roomsCellView)
        if (RoomCellView* c = r.Get(); c && c->CellID == id) return c;
    return nullptr;
}

void RoomPopup::InitializeData() {
    // On the first run the default cells become both placed and owned, and both lists are saved.
    // Later runs take the lists from storage and ignore the defaults.
    if (SectionSettings::FirstSetupRoom()) {
        ListRoomActives.clear();
        for (auto& r : roomsCellView)
            if (RoomCellView* c = r.Get(); c && c->IsDefault) ListRoomActives.push_back(c->CellID);
        SectionSettings::SetListRoomActives(ListRoomActives);
        ListRoomUnlocks = ListRoomActives;
        SectionSettings::SetListRoomUnlocks(ListRoomUnlocks);
        eng::Log::Info("room") << "First Room Setup";
    } else {
        ListRoomActives = SectionSettings::GetCurrentRoomActives();
        ListRoomUnlocks = SectionSettings::GetListRoomUnlocks();
    }
    // This follows the filling of the lists because it ends by redrawing the cells.
    OnToggleChange(false);
    RoomOpenID = 1;
}

void RoomPopup::RefreshCells() {
    for (auto& r : roomsCellView)
        if (RoomCellView* c = r.Get()) c->UpdateUI();
}

void RoomPopup::OnOpen() {
    UIController* ui = Ui();
    WinPopup* win = ui ? ui->winPopup.Get() : nullptr;
    MainMenu* menu = ui ? ui->mainMenu.Get() : nullptr;
    // Both flags are read before anything is hidden, because the steps below close these screens
    // and the ad handling still needs to know what was showing.
    const bool winShown = win && win->node()->ActiveSelf();
    const bool menuShown = menu && menu->node()->ActiveSelf();
    node()->SetActive(true);
    if (eng::CanvasGroup* g = _container.Get()) {
        g->alpha = 0;
        eng::Ref<eng::CanvasGroup> ref(g);
        // The fade runs for 0.5 seconds and may outlive the group, so each step looks it up
        // through the Ref.
        eng::Tweens::Value(0, 1, 0.5f, [ref](float a) {
            if (auto* c = ref.Get()) c->alpha = a;
        }).SetUpdate(true);
    }
    isOpenFromHome = isOpenFromWin = false;
    openGameplayWhenClose_ = false;
    RoomOpenID = 1;
    ChangeRoom(RoomOpenID);
    OnToggleChange(false);
    if (ui) {
        if (ui->uiState == UIState::GamePlay) {
            if (win) win->node()->SetActive(false);
            // A level parent not set on the component is taken from the game controller and kept,
            // so OnClose can show the same node again.
            if (!levelParent.Get())
                if (GameController* gc = GameController::Instance) levelParent = gc->levelParent;
            SetActive(levelParent, false);
            if (GamePlay* hud = ui->gamePlay.Get()) hud->OnClose();
        } else if (ui->uiState == UIState::Main) {
            if (menu) menu->OnClose();
        }
        // The counter's state is noted before it is shown, so that OnClose hides it only if this
        // opening brought it up.
        CoinContainer* counter = ui->coinContainer.Get();
        *counterWasShown_ = counter && counter->IsShown();
        if (counter) {
            counter->Show();
            counter->UpdateCoinText(ui->ShownCoin());
        }
    }
    ShowNativeAd(true);
    NativeAdHolder::Fetch(nativeAd);
    // The win popup's own native ad gives way while this popup shows one; OnClose switches it back
    // on if the win popup is active again.
    if (winShown && win) SetActive(win->nativeAd, false);
    if (Bridge* b = Bridge::Instance()) {
        if (menuShown || winShown) b->HideMRecAd();
        b->ShowCollabsibleBannerAd();
    }
    if (auto* sm = SoundManager::Existing()) sm->PlayAudioClip(sm->roomPopup);
}

void RoomPopup::OnClose() {
    // A repeated close stops here, so the screens underneath are not opened twice.
    if (!IsOpen()) return;
    if (RoomShopPopup* shop = RoomShopPopup::Instance; shop && shop->IsOpen()) shop->OnClose();
    // The room is destroyed rather than hidden, so the next opening builds it anew from the saved
    // and live lists.
    DestroyRoom();
    ShowHideUnlockLv30(false);
    if (auto* sm = SoundManager::Existing()) sm->StopCurrentSound();
    if (eng::CanvasGroup* g = _container.Get()) g->alpha = 0;
    node()->SetActive(false);
    UIController* ui = Ui();
    if (!ui) return;
    WinPopup* win = ui->winPopup.Get();
    MainMenu* menu = ui->mainMenu.Get();
    if (ui->uiState == UIState::GamePlay) {
        if (win) win->node()->SetActive(true);
        SetActive(levelParent, true);
        if (GamePlay* hud = ui->gamePlay.Get()) hud->OnOpen();
        if (GameController* gc = GameController::Instance)
            if (Level* lv = gc->currentLevel()) lv->node()->SetActive(true);
    } else if (ui->uiState == UIState::Main) {
        if (menu) menu->OnOpen();
    }
    if (CoinContainer* counter = ui->coinContainer.Get(); counter && !*counterWasShown_) counter->Hide();
    Bridge* b = Bridge::Instance();
    // This is asked after the screens have been restored, so the ads follow what is showing now.
    if (win && win->node()->ActiveSelf()) {
        SetActive(win->nativeAd, true);
        if (b) b->ShowMRecAd();
    } else if (menu && menu->node()->ActiveSelf()) {
        if (b) b->ShowMRecAd();
    }
}

void RoomPopup::ShowNativeAd(bool show) { SetActive(nativeAd, show); }

void RoomPopup::DestroyRoom() {
    if (eng::Node* n = currentRoomObject.Get()) n->GetScene()->Destroy(n);
    // Both references are dropped at once, so the same-id test in ChangeRoom cannot match the
    // destroyed room and CurrentRoomId falls back to shownRoom_.
    currentRoomObject = nullptr;
    currentRoom_ = nullptr;
}

void RoomPopup::ChangeRoom(int ID) {
    // A room already loaded is kept, which makes the arrows and swipes harmless at either end of
    // the row.
    if (Room* r = currentRoom_.Get(); r && r->ID == ID) return;
    DestroyRoom();
    // The id is noted before loading, so the arrows still count from this room if its prefab turns
    // out unusable.
    shownRoom_ = ID;
    const std::string path = "Room/Room_" + std::to_string(ID);
    eng::Log::Info("room") << path;
    auto prefab = ResourcesCache::Load<eng::Prefab>(path);
    eng::Node* parent = roomParent.Get() ? roomParent.Get() : node();
    Room* room = nullptr;
    if (prefab) {
        eng::Node* obj = node()->GetScene()->Instantiate(prefab->Root(), parent);
        room = obj->GetComponent<Room>();
        std::string why;
        if (!room) why = "it has no Room component";
        else if (!room->IsPlayable(&why)) {}
        // An empty reason means the room is accepted. Otherwise the new object is destroyed and
        // room becomes null, yet the title, tabs and arrows below still switch, so the player can
        // move on to another room.
        if (!why.empty()) {
            eng::Log::Error("room") << path << " is not loaded: " << why;
            obj->GetScene()->Destroy(obj);
            room = nullptr;
        } else {
            currentRoomObject = obj;
            currentRoom_ = room;
        }
    } else {
        eng::Log::Error("room") << path << " is not loaded: the resource is missing";
    }
    FitRoom();
    RefreshCells();
    SetActive(room1Tab, false);
    SetActive(room2Tab, false);
    SetActive(room3Tab, false);
    const char* title = Title(ID);
    // The first room has no left arrow and the last no right one; the middle room shows both.
    if (ID == 1) {
        SetActive(room1Tab, true);
        SetActive(leftButton, false);
        SetActive(rightButton, true);
    } else if (ID == 2) {
        SetActive(room2Tab, true);
        SetActive(leftButton, true);
        SetActive(rightButton, true);
    } else {
        SetActive(room3Tab, true);
        SetActive(leftButton, true);
        SetActive(rightButton, false);
    }
    if (eng::Text* t = roomTittleText.Get()) t->SetKey(title);
    // Without a room there is no input to bind and nothing to start.
    if (!room) return;
    if (RoomInputManager* input = room->inputManager.Get()) {
        // A quick swipe across the room goes to the next or the previous one.
        eng::Ref<RoomPopup> self(this);
        // Directions cross here: dragging left brings in the next room, as when turning a page.
        input->OnSwipeLeft.AddListener([self] {
            if (auto* p = self.Get()) p->OnRightButtonClick();
        });
        input->OnSwipeRight.AddListener([self] {
            if (auto* p = self.Get()) p->OnLeftButtonClick();
        });
    }
    // Starting comes last, when the room is already fitted to the camera and its swipes are bound.
    room->StartRoom();
}

// Fitting is repeated every frame after the updates, so the room follows camera changes made in
// them.
void RoomPopup::LateUpdate() { FitRoom(); }

void RoomPopup::FitRoom() {
    // Rooms are drawn for the reference view (size 10, centred); the popup keeps them
    // where the cells and the header leave them room whatever the level's framing did
    // to the camera.
    eng::Node* parent = roomParent.Get();
    eng::Camera* cam = eng::Camera::main();
    if (!parent || !cam) return;
    // A camera of size 15 gives a scale of 1.5, which keeps the room's share of the view the same
    // as at size 10.
    const float s = cam->orthographicSize / 10.0f;
    const eng::Vec2 c = cam->ViewCenter();
    const eng::Vec3 want{c.x, c.y, 0};
    // The transform is written only when it differs, so a still camera causes no changes.
    if (parent->Position() != want) parent->SetPosition(want);
    if (parent->LocalScale().x != s) parent->SetLocalScale({s, s, 1});
}

// The argument is ignored: every group reads its own toggle, so one call brings all of them up to
// date.
void RoomPopup::OnToggleChange(bool) {
    for (auto& r : roomGroups)
        if (RoomGroupCellView* g = r.Get()) g->HandleToggle();
    RefreshCells();
}

// The loaded room's own ID comes first; shownRoom_ answers when loading failed or the room was
// destroyed.
int RoomPopup::CurrentRoomId() const {
    Room* r = currentRoom_.Get();
    return r ? r->ID : shownRoom_;
}

// Clamped to the first room: from room 1 the result is 1 again, and ChangeRoom returns early if
// that room is loaded.
void RoomPopup::OnLeftButtonClick() { ChangeRoom(std::max(CurrentRoomId() - 1, 1)); }
void RoomPopup::OnRightButtonClick() { ChangeRoom(std::min(CurrentRoomId() + 1, RoomRules::kRoomCount)); }

void RoomPopup::ClickShop() {
    if (RoomShopPopup* shop = RoomShopPopup::Instance) shop->OnOpen();
}

// The two unlock notices exclude each other, so this call hides the other one whichever value it
// gets. Showing a notice hides the room tabs; hiding it does not bring them back, which ChangeRoom
// does.
void RoomPopup::ShowHideUnlockLv30(bool isShow) {
    SetActive(unlockLv30, isShow);
    SetActive(unlockLv60, false);
    if (isShow) {
        SetActive(room1Tab, false);
        SetActive(room2Tab, false);
        SetActive(room3Tab, false);
    }
}

void RoomPopup::ShowHideUnlockLv60(bool isShow) {
    SetActive(unlockLv60, isShow);
    SetActive(unlockLv30, false);
    if (isShow) {
        SetActive(room1Tab, false);
        SetActive(room2Tab, false);
        SetActive(room3Tab, false);
    }
}

// Exactly the price of one item is enough. The same answer goes to both badges.
void RoomPopup::CheckNotifitaion(int coin) {
    const bool show = coin >= RoomRules::kItemPrice && !IsUnlockAll();
    SetActive(btnNotification, show);
    SetActive(btnNotificationWinPopup, show);
}

bool RoomPopup::IsUnlockAll() const {
    // Every item of every room the player's progress has opened is owned.
    const int progress = SectionSettings::BiggestPlayLevel();
    for (auto& r : roomsCellView) {
        RoomCellView* c = r.Get();
        // Cells of rooms not yet open are passed over, so they do not keep the badge lit for items
        // the player cannot reach.
        if (c && RoomRules::IsRoomOpen(c->RoomID, progress) && !IsUnlocked(c->CellID)) return false;
    }
    return true;
}

// Makes the item owned if it was not, clears its slot and places it, saving both lists on the way.
// It takes no coins and checks no price, and cell must not be null, so callers settle those
// matters first.
void RoomPopup::PlaceCell(RoomCellView* cell, bool isChoose) {
    const int id = cell->CellID;
    if (!IsUnlocked(id)) {
        ListRoomUnlocks.push_back(id);
        SectionSettings::SetListRoomUnlocks(ListRoomUnlocks);
    }
    // Everything of the same slot in the same room makes way: by the cells, so a room
    // that is not loaded keeps its sets right too, and by the loaded room's items.
    std::vector<int> group;
    for (auto& r : roomsCellView)
        if (RoomCellView* c = r.Get(); c && c->RoomID == cell->RoomID && c->Group == cell->Group) group.push_back(c->CellID);
    Room* room = currentRoom_.Get();
    // The loaded room's items are asked only when it is the cell's own room. Ids found both ways
    // may appear twice in group, which does no harm as it is only searched.
    if (room && room->ID == cell->RoomID)
        for (int other : room->GetItemsIDInsideGroup(id)) group.push_back(other);
    // The item itself is spared, so placing it again keeps one entry. With 3, 7 and 12 placed and
    // a slot of 7 and 8, choosing 8 removes 7 and leaves 3, 12 and 8.
    ListRoomActives.erase(std::remove_if(ListRoomActives.begin(), ListRoomActives.end(),
                                         [&](int a) { return a != id && Contains(group, a); }),
                          ListRoomActives.end());
    if (!IsActive(id)) ListRoomActives.push_back(id);
    SectionSettings::SetListRoomActives(ListRoomActives);
    // The room is told after the list has changed, because its items decide whether to show by
    // reading ActiveSet.
    if (isChoose && room && room->ID == cell->RoomID) room->ChangeItem(id);
}

void RoomPopup::ChangeItemOfRoom(RoomCellView* cell, bool isChoose) {
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect("sfx_bundle_buy");
    Room* room = currentRoom_.Get();
    // A choice counts only for the room on screen; with no room loaded or a cell of another room
    // the lists stay untouched.
    if (!cell || !room || room->ID != cell->RoomID) return;
    PlaceCell(cell, isChoose);
    RefreshCells();
}

RoomPopup::Buy RoomPopup::BuyWithCoins(RoomCellView* cell) {
    Room* room = currentRoom_.Get();
    // Everything that could refuse the item is asked before a coin moves.
    if (!cell || !room || room->ID != cell->RoomID || room->IsLocked() || IsUnlocked(cell->CellID) ||
        cell->UnlockType != RoomUnlockType::Coin)
        return Buy::Refused;
    const int id = cell->CellID;
    // Ownership is recorded and saved in the purchase callback. PlaceCell then finds the id
    // already owned and adds no second entry.
    const bool paid = RoomPurchase::SpendCoins(RoomRules::kItemPrice, [this, id] {
        ListRoomUnlocks.push_back(id);
        SectionSettings::SetListRoomUnlocks(ListRoomUnlocks);
    });
    if (!paid) return Buy::NotEnoughCoins;
    ChangeItemOfRoom(cell, true);
    return Buy::Bought;
}

void RoomPopup::UnlockBonusCellItem() {
    // The unlock is stored first, so it is kept even when the popup is closed and no cell is
    // placed now.
    SectionSettings::SetIsRoomBonusItemUnlock(true);
    if (IsOpen()) ActiveBonusCellItem();
}

void RoomPopup::ActiveBonusCellItem() {
    // The pack's items of all three rooms become the player's; each is placed the
    // first time only, so a later choice of the player's is never undone.
    bool any = false;
    for (auto& r : roomsCellView) {
        RoomCellView* c = r.Get();
        // Skipping owned cells makes a repeated call do nothing, and leaves alone a slot the
        // player has since filled with something else.
        if (!c || c->UnlockType != RoomUnlockType::Bonus || IsUnlocked(c->CellID)) continue;
        // If two bonus cells share a slot in one room, both become owned and the later one in
        // roomsCellView ends up placed.
        PlaceCell(c, true);
        any = true;
    }
    // With nothing newly unlocked there is no sound and no redraw.
    if (!any) return;
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect("sfx_bundle_buy");
    RefreshCells();
}
