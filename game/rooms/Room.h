#pragma once
// One room of the decoration game, at the root of "Room/Room_" + number: its items
// (one of each slot kind placed), the character who walks about among them (wanders
// between idle spots, sleeps, uses the items the player taps), and the coins that
// pile up on the floor while the player is away.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/core/AssetPath.h"
#include "game/rooms/RoomGroup.h"

namespace eng {
class SkeletonAnimation;
}
class RoomInputManager;
class RoomItem;

class Room : public eng::Component {
    GLOAM_COMPONENT(Room)
public:
    // What the character is doing, for the probes and the items.
    enum class PlayerState { Standing, Wandering, Sleeping, Walking, Busy };

    int ID = 1;
    float speed = 2;
    eng::Ref<eng::Node> container;
    std::vector<eng::Ref<RoomItem>> items;
    eng::Ref<RoomInputManager> inputManager;
    eng::Ref<eng::Node> coinTemplate;
    eng::Ref<eng::SkeletonAnimation> Player;
    bool isMousePressed = false;
    eng::RoutineHandle coMoving;
    std::vector<eng::Vec3> coinRandomTrans;
    std::vector<eng::Vec3> idlePos;
    std::string sleepAnim = "sleep";
    eng::SoundPath sleepSounds;
    eng::Vec3 sleepPos;
    eng::Vec3 currentTrans;
    float timeToGenerateCoin = 0;
    // A showcase (the rooms sample) opens whatever the player's progress.
    bool alwaysOpen = false;

    static void Reflect(eng::TypeBuilder<Room>& t);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Whether this room's data can be played: at least two idle spots to wander
    // between and one coin spot. `why` says what is missing.
    bool IsPlayable(std::string* why = nullptr) const;
    // The set-up a room does once it is in the scene (the popup calls it at once so
    // that no frame shows every item at the same time; Start runs it otherwise).
    void StartRoom();
    bool IsStarted() const { return *started_; }
    bool IsLocked() const { return *locked_; }

    RoomItem* currentItem() const { return currentItem_.Get(); }
    void SetCurrentItem(RoomItem* item);

    void ChangeItem(int id);
    std::vector<RoomItem*> GetItemsInsizeGroup(int id) const;
    std::vector<int> GetItemsIDInsideGroup(int id) const;
    RoomGroup GetRoomGroup(int id) const;
    RoomItem* FindItem(int id) const;

    void PlayerMoveTo(float moveSpeed, eng::Vec3 target, std::function<void()> onCompleted);
    void PlayerMoveToNext();
    void StopPlayerMove();
    void GenerateCoinIcon();
    void ClaimCoin(eng::Vec3 position);
    void ChangeSkinType();

    // The equipped vehicle's animations ("idle" and "walk" on foot).
    static std::string IdleAnimation();
    static std::string MoveAnimation();
    void PlayPlayer(const std::string& anim, bool loop);

    PlayerState playerState() const { return *state_; }
    void SetPlayerState(PlayerState s) { *state_ = s; }
    int CoinsOnFloor() const;
    eng::Node* MC() const;

    // Taps on the room (the input manager's tap: a press and release that was no swipe).
    void OnTap();

private:
    eng::Routine Walk(float moveSpeed, eng::Vec3 target, std::function<void()> onCompleted);
    void OnVehicleChanged();
    int IdleIndexOf(eng::Vec3 p) const;

    eng::Ref<RoomItem> currentItem_;
    std::vector<eng::Ref<eng::Node>> coins_;
    eng::RuntimeOnly<bool> started_;
    eng::RuntimeOnly<bool> locked_;
    eng::RuntimeOnly<bool> listening_;
    eng::RuntimeOnly<PlayerState> state_;
    eng::RuntimeOnly<int> tapListener_;
};

const char* RoomPlayerStateName(Room::PlayerState s);
