/*
 * Runs one room: opens or locks it, places the character, moves the character about and drops
 * coins to collect. StartRoom does the set-up once; after that Update tops up the coins on a timer
 * and OnTap passes a tap to an item or starts a walk to the floor point. Walks go through
 * PlayerMoveTo and its Walk routine, whose completion callback decides what follows, so wandering
 * is a chain of walks. The state field records what the character is doing, and OnVehicleChanged
 * reads it to choose the animation for a new ride.
 */
#include "game/rooms/Room.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/meta/EventDispacher.h"
#include "game/meta/EventName.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/Wallet.h"
#include "game/meta/SoundManager.h"
#include "game/rooms/RoomClock.h"
#include "game/rooms/RoomInputManager.h"
#include "game/rooms/MovingZone.h"
#include "game/rooms/RoomItem.h"
#include "game/rooms/RoomPopup.h"
#include "game/rooms/RoomRules.h"
#include "game/rooms/RoomShopPopup.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(Room)

const char* RoomPlayerStateName(Room::PlayerState s) {
    switch (s) {
        case Room::PlayerState::Standing: return "standing";
        case Room::PlayerState::Wandering: return "wandering";
        case Room::PlayerState::Sleeping: return "sleeping";
        case Room::PlayerState::Walking: return "walking";
        case Room::PlayerState::Busy: return "busy";
    }
    return "standing";
}

void Room::Reflect(eng::TypeBuilder<Room>& t) {
    t.Field("ID", &Room::ID)
        .Field("speed", &Room::speed)
        .Field("container", &Room::container)
        .Field("items", &Room::items)
        .Field("inputManager", &Room::inputManager)
        .Field("coinTemplate", &Room::coinTemplate)
        .Field("Player", &Room::Player)
        .Field("coinRandomTrans", &Room::coinRandomTrans)
        .Field("idlePos", &Room::idlePos)
        .Field("sleepAnim", &Room::sleepAnim)
        .Field("sleepSounds", &Room::sleepSounds)
        .Field("sleepPos", &Room::sleepPos);
}

// Names the first thing missing, and clears `why` when nothing is. StartRoom, Update and OnTap all
// ask this first; StartRoom relies on it when it indexes idlePos and uses Player without further
// checks.
bool Room::IsPlayable(std::string* why) const {
    std::string w;
    if (idlePos.size() < 2) w = "it has " + std::to_string(idlePos.size()) + " idle spots (the character needs two to wander between)";
    else if (coinRandomTrans.empty()) w = "it has no coin spots";
    else if (!Player.Get()) w = "it has no character (Player)";
    if (why) *why = w;
    return w.empty();
}

void Room::Start() { StartRoom(); }

void Room::StartRoom() {
    // The flag is set before the lock and data checks, so a room found locked or unplayable is not
    // set up by a later call. It also makes Start harmless after the popup has already called
    // this.
    if (*started_) return;
    *started_ = true;
    RoomPopup* popup = RoomPopup::Instance;
    if (!alwaysOpen && !RoomRules::IsRoomOpen(ID, SectionSettings::BiggestPlayLevel())) {
        *locked_ = true;
        if (auto* c = container.Get()) c->SetActive(false);
        if (popup) {
            // Room 2 has its own notice; any other locked room shows the second one.
            if (ID == 2) popup->ShowHideUnlockLv30(true);
            else popup->ShowHideUnlockLv60(true);
        }
        return;
    }
    if (popup) popup->ShowHideUnlockLv30(false);
    if (popup) popup->ShowHideUnlockLv60(false);
    std::string why;
    if (!IsPlayable(&why)) {
        // The popup refuses such a room before it gets here; a room put in a scene by
        // hand stands still rather than looping over one spot.
        eng::Log::Error("room") << "Room_" << ID << " cannot be played: " << why;
        return;
    }
    // The listener captures a Ref instead of `this`, so a tap that comes after the room is gone
    // finds null and does nothing.
    if (inputManager.Get() && !*tapListener_) {
        eng::Ref<Room> self(this);
        *tapListener_ = inputManager->OnTap.AddListener([self] {
            if (auto* r = self.Get()) r->OnTap();
        });
    }
    // Bonus items waiting to be placed are placed before the items read the set.
    if (SectionSettings::IsRoomBonusItemUnlock() && popup) {
        // The flag is cleared before the items are placed, so the same bonus is not placed again
        // when another room starts.
        SectionSettings::SetIsRoomBonusItemUnlock(false);
        popup->ActiveBonusCellItem();
    }
    for (auto& r : items)
        if (RoomItem* it = r.Get()) it->Initialize(this);
    if (!*listening_) {
        EventDispacher::AddListener(EventName::On_Vehicle_Changed, this, &Room::OnVehicleChanged);
        *listening_ = true;
    }
    ChangeSkinType();

    eng::SkeletonAnimation* mc = Player.Get();
    // Both ends of Range can come up, which is why the next line subtracts 1: three idle spots
    // give 0 to 2. Pose 0 wanders, 1 stands and 2 sleeps.
    const int pose = eng::Random::Range(0, 2);
    const int spot = eng::Random::Range(0, static_cast<int>(idlePos.size()) - 1);
    if (pose == 2) {
        mc->node()->SetPosition(sleepPos);
        PlayPlayer(sleepAnim, true);
        if (auto* sm = SoundManager::Existing()) sm->PlayAudioClip(sleepSounds);
        currentTrans = sleepPos;
        *state_ = PlayerState::Sleeping;
    } else {
        mc->node()->SetPosition(idlePos[static_cast<size_t>(spot)]);
        // Must be set before PlayerMoveToNext, which looks this position up among the idle spots
        // to choose where to go.
        currentTrans = idlePos[static_cast<size_t>(spot)];
        if (pose == 0) {
            PlayerMoveToNext();
        } else {
            PlayPlayer(IdleAnimation(), true);
            *state_ = PlayerState::Standing;
        }
    }
    // The first coins appear at once; the timer in Update only governs later checks.
    GenerateCoinIcon();
}

void Room::OnDestroy() {
    // The dispatcher was given a plain `this`, so staying registered would let a vehicle change
    // call a destroyed room. A locked or unplayable room never registered and skips this.
    if (*listening_) EventDispacher::RemoveListener(EventName::On_Vehicle_Changed, this, &Room::OnVehicleChanged);
    *listening_ = false;
}

void Room::Update() {
    if (!*started_ || *locked_ || !IsPlayable()) return;
    // The frame that brings the timer up to the limit still returns here; the coins come on the
    // next one.
    if (timeToGenerateCoin < RoomRules::kCoinCheckSeconds) {
        timeToGenerateCoin += eng::Time::deltaTime();
        return;
    }
    timeToGenerateCoin = 0;
    GenerateCoinIcon();
}

void Room::SetCurrentItem(RoomItem* item) { currentItem_ = item; }

RoomItem* Room::FindItem(int id) const {
    for (auto& r : items)
        if (RoomItem* it = r.Get(); it && it->ID == id) return it;
    return nullptr;
}

void Room::ChangeItem(int id) {
    RoomItem* item = FindItem(id);
    if (!item) return;
    // The chosen item is not in this list, so it is never disabled on the way to being enabled. An
    // unknown id has already returned, leaving the slot as it was.
    for (RoomItem* other : GetItemsInsizeGroup(id)) other->Disable();
    item->Enable();
}

std::vector<RoomItem*> Room::GetItemsInsizeGroup(int id) const {
    std::vector<RoomItem*> out;
    RoomItem* item = FindItem(id);
    if (!item) return out;
    for (auto& r : items)
        if (RoomItem* it = r.Get(); it && it != item && it->RoomGroup == item->RoomGroup) out.push_back(it);
    return out;
}

// Unlike GetItemsInsizeGroup, the result includes the given id itself.
std::vector<int> Room::GetItemsIDInsideGroup(int id) const {
    std::vector<int> out;
    RoomItem* item = FindItem(id);
    if (!item) return out;
    for (auto& r : items)
        if (RoomItem* it = r.Get(); it && it->RoomGroup == item->RoomGroup) out.push_back(it->ID);
    return out;
}

RoomGroup Room::GetRoomGroup(int id) const {
    RoomItem* item = FindItem(id);
    // An id with no item also gives Window; callers who need to tell the two apart can ask
    // FindItem.
    return item ? item->RoomGroup : RoomGroup::Window;
}

eng::Node* Room::MC() const { return Player.Get() ? Player->node() : nullptr; }

std::string Room::IdleAnimation() {
    // Falls back to the plain animation when there is no shop, no current vehicle, or a vehicle
    // that names no animation.
    if (RoomShopPopup* shop = RoomShopPopup::Instance)
        if (const ShopData* d = shop->CurrentVehicleData(); d && !d->IdleAnim.empty()) return d->IdleAnim;
    return "idle";
}

std::string Room::MoveAnimation() {
    if (RoomShopPopup* shop = RoomShopPopup::Instance)
        if (const ShopData* d = shop->CurrentVehicleData(); d && !d->MoveAnim.empty()) return d->MoveAnim;
    return "walk";
}

void Room::PlayPlayer(const std::string& anim, bool loop) {
    if (auto* mc = Player.Get()) mc->SetAnimation(0, anim, loop);
}

void Room::OnVehicleChanged() {
    // A new ride shows at once: moving on it, or standing with it.
    if (*state_ == PlayerState::Walking || *state_ == PlayerState::Wandering) PlayPlayer(MoveAnimation(), true);
    else if (*state_ == PlayerState::Standing) PlayPlayer(IdleAnimation(), true);
}

void Room::StopPlayerMove() {
    if (coMoving) StopRoutine(coMoving);
    coMoving = {};
}

void Room::PlayerMoveTo(float moveSpeed, eng::Vec3 target, std::function<void()> onCompleted) {
    // A new walk replaces the running one, whose onCompleted then never runs. This is how a tap on
    // the floor ends the wandering chain.
    StopPlayerMove();
    eng::Node* mc = MC();
    if (!mc) return;
    PlayPlayer(MoveAnimation(), true);
    eng::Vec3 s = mc->LocalScale();
    // The sign is dropped first, so a character already facing left stays so: x scale -1 becomes
    // 1, then -1 again for a target on the left.
    s.x = std::fabs(s.x);
    if (target.x < mc->Position().x) s.x = -s.x;
    mc->SetLocalScale(s);
    coMoving = StartRoutine(Walk(moveSpeed, target, std::move(onCompleted)));
}

eng::Routine Room::Walk(float moveSpeed, eng::Vec3 target, std::function<void()> onCompleted) {
    for (;;) {
        // Fetched again after every wait, because the character may have been destroyed between
        // frames.
        eng::Node* mc = MC();
        if (!mc) co_return;
        const eng::Vec3 p = mc->Position();
        const float dx = target.x - p.x, dy = target.y - p.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Snaps to the exact target when close, and keeps the division by d below away from zero.
        if (d <= 0.01f) {
            mc->SetPosition(target);
            // Cleared before the callback, which may start the next walk and store a new handle.
            // Clearing afterwards would wipe that handle, and not clearing would make the next
            // StopPlayerMove stop this routine while it is still running.
            coMoving = {};
            if (onCompleted) onCompleted();
            co_return;
        }
        // Capped at the distance left so the character cannot overshoot: speed 2 over 0.1 s is
        // 0.2, but with 0.15 to go the step is 0.15.
        const float step = std::min(d, moveSpeed * eng::Time::deltaTime());
        mc->SetPosition({p.x + dx / d * step, p.y + dy / d * step, 0});
        co_await eng::NextFrame();
    }
}

// Compares x and y with a small tolerance and ignores z. Gives -1 for a position that is not an
// idle spot, as the sleeping place may be.
int Room::IdleIndexOf(eng::Vec3 p) const {
    for (size_t i = 0; i < idlePos.size(); ++i)
        if (std::fabs(idlePos[i].x - p.x) < 1e-4f && std::fabs(idlePos[i].y - p.y) < 1e-4f) return static_cast<int>(i);
    return -1;
}

void Room::PlayerMoveToNext() {
    if (idlePos.size() < 2) return;
    const int next = RoomRules::OtherSpot(static_cast<int>(idlePos.size()), IdleIndexOf(currentTrans));
    // Holds the destination from the start of the walk, so on arrival the next choice is made from
    // the spot just reached.
    currentTrans = idlePos[static_cast<size_t>(next)];
    *state_ = PlayerState::Wandering;
    eng::Ref<Room> self(this);
    PlayerMoveTo(speed, currentTrans, [self] {
        if (auto* r = self.Get()) r->PlayerMoveToNext();
    });
}

int Room::CoinsOnFloor() const {
    int n = 0;
    for (auto& c : coins_)
        if (eng::Node* node = c.Get(); node && !node->IsDestroyPending()) ++n;
    return n;
}

void Room::GenerateCoinIcon() {
    eng::Node* tmpl = coinTemplate.Get();
    if (!tmpl || coinRandomTrans.empty()) return;
    // Drops dead references by the same test as CoinsOnFloor, so the list does not grow with every
    // coin ever made.
    coins_.erase(std::remove_if(coins_.begin(), coins_.end(), [](const eng::Ref<eng::Node>& r) {
                     return !r.Get() || r->IsDestroyPending();
                 }),
                 coins_.end());
    // The floor holds what the time away has earned, never a fresh batch on top of
    // the coins still lying there.
    const int n = RoomRules::CoinsToSpawn(RoomClock::MinutesSinceClaim(), CoinsOnFloor());
    eng::Node* parent = container.Get() ? container.Get() : node();
    for (int i = 0; i < n; ++i) {
        const eng::Vec3 at = coinRandomTrans[static_cast<size_t>(
            eng::Random::Range(0, static_cast<int>(coinRandomTrans.size()) - 1))];
        // Several coins may draw the same spot; the scatter keeps them from lying exactly on each
        // other.
        const float ox = eng::Random::Range(-0.5f, 0.5f), oy = eng::Random::Range(-0.2f, 0.2f);
        eng::Node* coin = node()->GetScene()->Instantiate(*tmpl, parent);
        coin->SetPosition({at.x + ox, at.y + oy, at.z});
        coin->SetActive(true);
        coins_.push_back(eng::Ref<eng::Node>(coin));
    }
}

void Room::ClaimCoin(eng::Vec3 position) {
    // The coin and the claim's time in one transaction, also with no screens (the sample).
    const DateTime now = RoomClock::Now();
    Wallet::Pay({.coins = 1}, [now](Wallet::Grant&) {
        SectionSettings::SetRoomCoinLastClaimed(now);
        return true;
    });
    // The payment is already made here. The rest is sound and flight, so returning without a UI
    // loses no coin.
    UIController* ui = UIController::Instance;
    if (!ui) return;
    eng::Camera* cam = eng::Camera::main();
    const eng::Vec3 screen = cam ? cam->WorldToScreenPoint({position.x, position.y, 90}) : position;
    if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect("sfx_room_coin");
    ui->FlyStoredCoins({screen.x, screen.y, 0}, 1);
}

void Room::ChangeSkinType() {
    // Skin values count from 0 and skin names from 1: value 0 wears "char-1".
    if (auto* mc = Player.Get()) mc->SetSkin("char-" + std::to_string(static_cast<int>(SectionSettings::CurrentSkinActive()) + 1));
}

void Room::OnTap() {
    RoomInputManager* input = inputManager.Get();
    if (!input || *locked_ || !IsPlayable()) return;
    // Items are tried before the floor, so a tap on a shown item never also starts a walk.
    if (RoomItem* item = input->GetTouchObject<RoomItem>(); item && item->IsShown()) {
        RoomItem* current = currentItem_.Get();
        // Only a focus-animation item or a pet occupies the character. It becomes the current item
        // after the previous one is told to go back to normal, and tapping it again does nothing.
        // Other items react to every tap and leave the current item and the state alone.
        const bool engaging = item->isFocusAnim || item->isPet;
        if (item != current) {
            if (engaging) {
                if (current) current->OnNormal();
                currentItem_ = item;
                *state_ = PlayerState::Busy;
            }
            item->OnChoose();
        } else if (!engaging) {
            item->OnChoose();
        }
        return;
    }
    if (input->GetTouchObject<MovingZone>()) {
        const eng::Vec3 w = input->MousePosToWorld();
        // The item in use is released before the walk begins, so it no longer holds the character.
        if (RoomItem* current = currentItem_.Get()) current->OnNormal();
        currentItem_ = nullptr;
        *state_ = PlayerState::Walking;
        eng::Ref<Room> self(this);
        PlayerMoveTo(speed, {w.x, w.y, 0}, [self] {
            if (auto* r = self.Get()) {
                // After a tapped walk the character stands still; nothing here resumes the
                // wandering.
                r->PlayPlayer(IdleAnimation(), true);
                r->SetPlayerState(PlayerState::Standing);
            }
        });
    }
}
