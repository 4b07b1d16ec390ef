// The room popup's sets in the real play scene: the pack items of every room, the
// coin purchase's order, the unlock-all test by progress, rooms whose data cannot be
// played, and the rides' fallbacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/resources/PrefabReader.h"
#include "game/meta/SectionSettings.h"
#include "game/rooms/Room.h"
#include "game/rooms/RoomCellView.h"
#include "game/rooms/RoomPopup.h"
#include "game/rooms/RoomShopPopup.h"
#include "game/screens/UIController.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

using puzzletest::PlayScene;

namespace {
RoomPopup& Popup() { return *RoomPopup::Instance; }
bool Has(const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); }

// Room ids: room * 1000 + slot kind * 10 + variant; the pack's are the fourth sofa,
// pet, bathtub and bed.
constexpr int kSofa0 = 1010, kSofaPack = 1013, kPetPack = 1063, kTubPack = 2083, kTub0 = 2080, kBedPack = 3123,
              kBed0 = 3120, kBed2 = 3122;  // the third bed is a coin item
}  // namespace

TEST_F(PlayScene, ThePackGivesTheBonusItemsOfEveryRoomAndPlacesThemOnce) {
    SectionSettings::SetBiggestPlayLevel(70);
    SectionSettings::SetIsBonus(true);
    UIController::Instance->UpdateUIRelatedIAP();
    EXPECT_TRUE(SectionSettings::IsRoomBonusItemUnlock());
    UIController::Instance->OpenRoomPopup(false);
    Frame();
    EXPECT_FALSE(SectionSettings::IsRoomBonusItemUnlock());
    for (int id : {kSofaPack, kPetPack, kTubPack, kBedPack}) {
        EXPECT_TRUE(Popup().IsUnlocked(id)) << id;
        EXPECT_TRUE(Popup().IsActive(id)) << id;
    }
    EXPECT_FALSE(Popup().IsActive(kSofa0));
    EXPECT_FALSE(Popup().IsActive(kTub0));
    EXPECT_TRUE(SectionSettings::GetListRoomUnlocks() == Popup().ListRoomUnlocks);

    // The player puts the old bed back; the next refresh of the purchases keeps it.
    Popup().ChangeRoom(3);
    Popup().ChangeItemOfRoom(Popup().Cell(kBed0), true);
    UIController::Instance->UpdateUIRelatedIAP();
    Popup().OnClose();
    UIController::Instance->OpenRoomPopup(false);
    Popup().ChangeRoom(3);
    Frame();
    EXPECT_TRUE(Popup().IsActive(kBed0));
    EXPECT_FALSE(Popup().IsActive(kBedPack));
}

TEST_F(PlayScene, CoinsAreTakenOnlyForAnItemThatIsStored) {
    SectionSettings::SetCoin(500);
    UIController::Instance->OpenRoomPopup(false);
    Frame();
    RoomCellView* bed = Popup().Cell(kBed2);
    ASSERT_NE(bed, nullptr);
    // Room 1 is loaded: the bedroom's cell is refused before any coin moves.
    EXPECT_EQ(Popup().BuyWithCoins(bed), RoomPopup::Buy::Refused);
    EXPECT_EQ(SectionSettings::Coin(), 500);
    EXPECT_FALSE(Popup().IsUnlocked(kBed2));
    // Placing a cell of another room only plays the sound.
    const std::vector<int> before = Popup().ListRoomActives;
    Popup().ChangeItemOfRoom(bed, true);
    EXPECT_EQ(Popup().ListRoomActives, before);
    // A locked room refuses too, even while it is the one shown.
    SectionSettings::SetBiggestPlayLevel(10);
    Popup().ChangeRoom(3);
    Frame();
    ASSERT_TRUE(Popup().CurrentRoom()->IsLocked());
    EXPECT_EQ(Popup().BuyWithCoins(bed), RoomPopup::Buy::Refused);
    EXPECT_EQ(SectionSettings::Coin(), 500);
    SectionSettings::SetBiggestPlayLevel(60);
    Popup().OnClose();
    UIController::Instance->OpenRoomPopup(false);
    Popup().ChangeRoom(3);
    Frame();
    EXPECT_EQ(Popup().BuyWithCoins(bed), RoomPopup::Buy::Bought);
    EXPECT_EQ(SectionSettings::Coin(), 300);
    EXPECT_TRUE(Has(SectionSettings::GetListRoomUnlocks(), kBed2));
    EXPECT_TRUE(Has(SectionSettings::GetCurrentRoomActives(), kBed2));
    EXPECT_FALSE(Has(SectionSettings::GetCurrentRoomActives(), kBed0));
    EXPECT_EQ(Popup().BuyWithCoins(bed), RoomPopup::Buy::Refused) << "owned already";
    EXPECT_EQ(SectionSettings::Coin(), 300);
}

TEST_F(PlayScene, UnlockAllCountsTheRoomsTheProgressOpened) {
    std::vector<int> roomOne;
    for (auto& r : Popup().roomsCellView)
        if (r->RoomID == 1) roomOne.push_back(r->CellID);
    Popup().ListRoomUnlocks = roomOne;
    SectionSettings::SetBiggestPlayLevel(29);
    EXPECT_TRUE(Popup().IsUnlockAll());
    Popup().CheckNotifitaion(5000);
    EXPECT_FALSE(Popup().btnNotification->ActiveSelf());
    SectionSettings::SetBiggestPlayLevel(30);
    EXPECT_FALSE(Popup().IsUnlockAll()) << "the bathroom is open and not furnished";
    Popup().CheckNotifitaion(199);
    EXPECT_FALSE(Popup().btnNotification->ActiveSelf());
    Popup().CheckNotifitaion(200);
    EXPECT_TRUE(Popup().btnNotification->ActiveSelf());
}

TEST_F(PlayScene, RoomDataThatCannotBePlayedIsNotLoaded) {
    struct Case { const char* idle; const char* coins; };
    const Case cases[] = {{"[[0, 0]]", "[[1, 1]]"}, {"[[0, 0], [1, 0]]", "[]"}};
    for (const Case& c : cases) {
        const std::string text = std::string(R"({"format": 1, "root": {"name": "Room_9", "components": [
            {"type": "Room", "fields": {"ID": 9, "Player": "#mc/SkeletonAnimation", "idlePos": )") + c.idle +
                                 R"(, "coinRandomTrans": )" + c.coins + R"(}}], "children": [
            {"id": "mc", "name": "MC", "components": [{"type": "SkeletonAnimation", "fields": {"skeletonData": "Skeletons/figure"}}]}]}})";
        std::vector<eng::ResourceError> errors;
        auto prefab = eng::PrefabReader::ReadText(text, "Room/Room_9", "test room", errors);
        ASSERT_TRUE(prefab && errors.empty());
        eng::Node* obj = prefab->Instantiate(scene);
        Room* room = obj->GetComponent<Room>();
        std::string why;
        EXPECT_FALSE(room->IsPlayable(&why));
        EXPECT_FALSE(why.empty());
        room->StartRoom();  // stands still: no walk, no coins, no endless search for another spot
        Frame(3);
        EXPECT_EQ(room->CoinsOnFloor(), 0);
        scene.Destroy(obj);
        Frame();
    }
    Popup().ChangeRoom(9);  // no such resource: nothing loaded, one line
    EXPECT_EQ(Popup().CurrentRoom(), nullptr);
}

TEST_F(PlayScene, TheRidesStartOnTheFreeOneAndFallBackToIt) {
    RoomShopPopup& shop = *RoomShopPopup::Instance;
    EXPECT_EQ(shop.ListVehicleActives, std::vector<VehicleType>{VehicleType::Normal});
    EXPECT_EQ(SectionSettings::GetListVehicleActives(), std::vector<VehicleType>{VehicleType::Normal});
    ASSERT_NE(shop.CurrentVehicleData(), nullptr);
    EXPECT_EQ(shop.CurrentVehicleData()->VehicleID, VehicleType::Normal);
    // A stored ride that is not owned (a hand-edited store) is not ridden.
    SectionSettings::SetCurrentVehicleActive(VehicleType::Vehicle3);
    shop.InitData();
    EXPECT_EQ(shop.CurrentVehicleData()->VehicleID, VehicleType::Normal);
    EXPECT_EQ(SectionSettings::CurrentVehicleActive(), VehicleType::Normal);
    // The pack's ride comes with the pack.
    SectionSettings::SetIsOptimalChoice(true);
    UIController::Instance->UpdateUIRelatedIAP();
    EXPECT_TRUE(shop.IsOwned(VehicleType::Vehicle3));
    shop.ChangeVehicle(VehicleType::Vehicle3);
    EXPECT_EQ(Room::IdleAnimation(), "car_idle");
    EXPECT_EQ(Room::MoveAnimation(), "car_move");
}

TEST_F(PlayScene, AQuickClickIsATapOnTheRoomAndAPressOnTheCellsIsNot) {
    UIController::Instance->OpenRoomPopup(false);
    Frame(40);
    Room* room = Popup().CurrentRoom();
    ASSERT_NE(room, nullptr);
    const eng::Vec3 p = room->node()->Parent()->Position();
    const eng::Vec2 floor{p.x + 3.0f, p.y - 2.6f};
    eng::Input::InjectDown(Screen(floor));
    eng::Input::InjectUp(Screen(floor));
    Frame(2);
    EXPECT_EQ(room->playerState(), Room::PlayerState::Walking);
    // A press that starts on the cells walks nobody, even when it is let go over the room.
    Frame(300);
    const Room::PlayerState before = room->playerState();
    eng::Input::InjectDown(Screen({p.x, p.y - 8.0f}));
    Frame();
    eng::Input::InjectMove(Screen(floor));
    Frame();
    eng::Input::InjectUp(Screen(floor));
    Frame();
    EXPECT_EQ(room->playerState(), before);
}
