/*
 * Shows or hides one item by whether its ID is in the placed set, and plays out what a tap does to
 * it. OnChoose starts the reaction and OnNormal returns the item to rest, while the Room holds
 * which item is current. Reactions that need the character send it walking and finish in a
 * callback, which first checks that the item still exists and is still current. A pet wanders
 * between its spots in a routine whose handle is kept in coMoving.
 */
#include "game/rooms/RoomItem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "game/meta/SoundManager.h"
#include "game/rooms/Room.h"
#include "game/rooms/RoomPopup.h"
#include "game/rooms/RoomRules.h"

GLOAM_DEFINE_COMPONENT(RoomItem)

void RoomItem::Reflect(eng::TypeBuilder<RoomItem>& t) {
    t.Field("ID", &RoomItem::ID)
        .Field("RoomGroup", &RoomItem::RoomGroup)
        .Field("isShowHide", &RoomItem::isShowHide)
        .Field("objsShowHideTap", &RoomItem::objsShowHideTap)
        .Field("isSwapSprite", &RoomItem::isSwapSprite)
        .Field("spriteRenderer", &RoomItem::spriteRenderer)
        .Field("onSprite", &RoomItem::onSprite)
        .Field("offSprite", &RoomItem::offSprite)
        .Field("isChangeAnim", &RoomItem::isChangeAnim)
        .Field("skeletonAnimation", &RoomItem::skeletonAnimation)
        .Field("idleAnim", &RoomItem::idleAnim)
        .Field("clickAnim", &RoomItem::clickAnim)
        .Field("isFocusAnim", &RoomItem::isFocusAnim)
        .Field("focusAnim", &RoomItem::focusAnim)
        .Field("focusPos", &RoomItem::focusPos)
        .Field("isChangeOrder", &RoomItem::isChangeOrder)
        .Field("isPet", &RoomItem::isPet)
        .Field("petIdlePos", &RoomItem::petIdlePos)
        .Field("petSkeleton", &RoomItem::petSkeleton)
        .Field("petMoveAnim", &RoomItem::petMoveAnim)
        .Field("playerLovePetAnim", &RoomItem::playerLovePetAnim)
        .Field("petLoveAnim", &RoomItem::petLoveAnim)
        .Field("soundChoose", &RoomItem::soundChoose);
}

void RoomItem::Initialize(Room* owner) {
    room = owner;
    UpdateItemState();
}

void RoomItem::UpdateItemState() {
    // The set comes from the live popup or, without one, from the saved settings, so an item can
    // settle its state either way.
    const std::vector<int> active = RoomPopup::ActiveSet();
    if (std::find(active.begin(), active.end(), ID) != active.end()) Enable();
    else Disable();
}

bool RoomItem::IsShown() const { return node()->ActiveInHierarchy(); }

void RoomItem::Enable() {
    // Activation comes first because PetMoveToNext gives up on a node that is not active in the
    // hierarchy.
    node()->SetActive(true);
    if (isSwapSprite)
        if (auto* sr = spriteRenderer.Get()) sr->sprite = onSprite;
    if (isChangeAnim)
        if (auto* sk = skeletonAnimation.Get()) sk->SetAnimation(0, idleAnim, true);
    if (isPet && !petIdlePos.empty()) {
        currentTrans = petIdlePos[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(petIdlePos.size()) - 1))];
        // The node must stand on the spot held in currentTrans, since PetMoveToNext finds the
        // pet's present spot by that value.
        node()->SetPosition(currentTrans);
        PetMoveToNext();
    }
    Room* r = room.Get();
    // Only a different item of the same slot counts, so placing a new table does not disturb a
    // character busy on the sofa.
    if (RoomItem* cur = r ? r->currentItem() : nullptr; cur && cur != this && cur->RoomGroup == RoomGroup) {
        // The character was busy with the piece this one replaces.
        r->SetCurrentItem(nullptr);
        r->PlayerMoveToNext();
    }
}

void RoomItem::Disable() {
    // The walk is stopped and its handle cleared before hiding, so the pet starts a fresh walk
    // when it is enabled again.
    if (coMoving) StopRoutine(coMoving);
    coMoving = {};
    node()->SetActive(false);
}

void RoomItem::PlaySound() const {
    if (soundChoose.empty()) return;
    if (auto* sm = SoundManager::Existing()) sm->PlayAudioClip(soundChoose);
}

// The flags are tested independently, so one item can combine several reactions in a single tap.
void RoomItem::OnChoose() {
    ++*chosen_;
    Room* r = room.Get();
    if (isShowHide)
        for (auto& o : objsShowHideTap)
            if (eng::Node* n = o.Get()) n->SetActive(!n->ActiveSelf());
    if (isSwapSprite) {
        // The picture is compared by path, and whatever is not the on picture becomes the on
        // picture.
        if (auto* sr = spriteRenderer.Get()) sr->sprite = sr->sprite.path == onSprite.path ? offSprite : onSprite;
        // A focus item leaves its sound to the arrival callback below, so this branch does not
        // play it while the character is still walking.
        if (!isFocusAnim) PlaySound();
    }
    if (isChangeAnim) {
        if (auto* sk = skeletonAnimation.Get()) {
            // The click animation plays once and the idle loop is queued behind it; without an
            // idle name nothing follows.
            sk->SetAnimation(0, clickAnim, false);
            if (!idleAnim.empty()) sk->AddAnimation(0, idleAnim, true, 0);
        }
        PlaySound();
    }
    if (isFocusAnim && r) {
        r->StopPlayerMove();
        // The order is read before the arrival callback lowers it, so that OnNormal has a value to
        // put back.
        if (isChangeOrder && originalOrder == 0)
            if (auto* sr = spriteRenderer.Get()) originalOrder = sr->sortingOrder;
        // The walk may outlast the item, so the callback holds a Ref and looks the item up again
        // on arrival.
        eng::Ref<RoomItem> self(this);
        r->SetPlayerState(Room::PlayerState::Busy);
        r->PlayerMoveTo(r->speed, focusPos, [self] {
            RoomItem* it = self.Get();
            Room* rm = it ? it->room.Get() : nullptr;
            // If another item became current during the walk, the arrival does nothing. The Room
            // must therefore have this item as current by the time the character gets there.
            if (!rm || rm->currentItem() != it) return;
            rm->PlayPlayer(it->focusAnim, true);
            if (eng::Node* mc = rm->MC()) {
                eng::Vec3 s = mc->LocalScale();
                // The bed needs the character mirrored: a positive x scale is negated, and one
                // already negative is left alone.
                if (it->RoomGroup == ::RoomGroup::Room3Bed && s.x > 0) {
                    s.x = -s.x;
                    mc->SetLocalScale(s);
                }
            }
            it->PlaySound();
            // The item goes one step behind the character: with the player at order 12 it gets 11.
            if (it->isChangeOrder && rm->Player.Get())
                if (auto* sr = it->spriteRenderer.Get()) sr->sortingOrder = rm->Player->sortingOrder - 1;
        });
    }
    if (isPet && r) {
        // The pet is halted first, so the place beside it is worked out from a position that no
        // longer changes.
        if (coMoving) StopRoutine(coMoving);
        coMoving = {};
        if (auto* pet = petSkeleton.Get()) pet->SetAnimation(0, petLoveAnim, true);
        r->StopPlayerMove();
        r->SetPlayerState(Room::PlayerState::Busy);
        const eng::Vec3 p = node()->Position();
        const float petScale = node()->LocalScale().x;
        // One unit ahead of the pet on the side it faces: a pet at x 3 draws the character to 4
        // with a positive scale, or to 2 with a negative one.
        const eng::Vec3 beside{petScale >= 0 ? p.x + 1 : p.x - 1, p.y, 0};
        eng::Ref<RoomItem> self(this);
        r->PlayerMoveTo(r->speed, beside, [self] {
            RoomItem* it = self.Get();
            Room* rm = it ? it->room.Get() : nullptr;
            if (!rm || rm->currentItem() != it) return;
            if (eng::Node* mc = rm->MC()) {
                eng::Vec3 s = mc->LocalScale();
                // The character gets the sign opposite to the pet's, so the two face each other; a
                // scale of 0.8 becomes -0.8 beside a pet with a positive scale.
                s.x = std::fabs(s.x) * (it->node()->LocalScale().x > 0 ? -1.0f : 1.0f);
                mc->SetLocalScale(s);
            }
            rm->PlayPlayer(it->playerLovePetAnim, true);
            it->PlaySound();
        });
    }
}

void RoomItem::OnNormal() {
    // The objects are switched off rather than toggled, so the result is the same after any number
    // of taps.
    if (isShowHide || isFocusAnim)
        for (auto& o : objsShowHideTap)
            if (eng::Node* n = o.Get()) n->SetActive(false);
    if (isSwapSprite)
        if (auto* sr = spriteRenderer.Get()) sr->sprite = onSprite;
    if (isChangeAnim)
        if (auto* sk = skeletonAnimation.Get()) sk->SetAnimation(0, idleAnim, true);
    // Clearing the saved order after restoring it lets the next OnChoose read a fresh one.
    if (isFocusAnim && isChangeOrder && originalOrder != 0) {
        if (auto* sr = spriteRenderer.Get()) sr->sortingOrder = originalOrder;
        originalOrder = 0;
    }
    if (isPet && IsShown()) PetMoveToNext();
}

void RoomItem::PetMoveToNext() {
    // With fewer than two spots there is nowhere else to go. The visibility test also ends the
    // chain of walks once the item is hidden.
    if (!isPet || petIdlePos.size() < 2 || !IsShown()) return;
    int at = -1;
    // The present spot is matched by x and y within a small tolerance, ignoring z; at stays -1
    // when none matches.
    for (size_t i = 0; i < petIdlePos.size(); ++i)
        if (std::fabs(petIdlePos[i].x - currentTrans.x) < 1e-4f && std::fabs(petIdlePos[i].y - currentTrans.y) < 1e-4f)
            at = static_cast<int>(i);
    // currentTrans becomes the destination as the walk begins, so after an interruption it names
    // the spot last aimed for, not where the pet stands.
    currentTrans = petIdlePos[static_cast<size_t>(RoomRules::OtherSpot(static_cast<int>(petIdlePos.size()), at))];
    eng::Ref<RoomItem> self(this);
    PetMoveTo(currentTrans, [self] {
        if (auto* it = self.Get()) it->PetMoveToNext();
    });
}

void RoomItem::PetMoveTo(eng::Vec3 target, std::function<void()> onCompleted) {
    // A running walk is stopped first, so two routines never move the same node.
    if (coMoving) StopRoutine(coMoving);
    if (auto* pet = petSkeleton.Get()) pet->SetAnimation(0, petMoveAnim, true);
    eng::Vec3 s = node()->LocalScale();
    s.x = std::fabs(s.x);
    // Negative x scale faces left. A target straight above or below leaves the pet facing right.
    if (target.x < node()->Position().x) s.x = -s.x;
    node()->SetLocalScale(s);
    coMoving = StartRoutine(PetWalk(target, std::move(onCompleted)));
}

eng::Routine RoomItem::PetWalk(eng::Vec3 target, std::function<void()> onCompleted) {
    for (;;) {
        const eng::Vec3 p = node()->Position();
        const float dx = target.x - p.x, dy = target.y - p.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Stopping within 0.01 also keeps the division by d below away from zero.
        if (d <= 0.01f) {
            node()->SetPosition(target);
            // The handle is cleared before the callback, which may start the next walk through
            // PetMoveTo; otherwise that call would stop the very routine it is running in.
            coMoving = {};
            if (onCompleted) onCompleted();
            co_return;
        }
        // The step is capped at the distance left: with 0.03 to go and a frame allowing 0.05, the
        // pet moves 0.03 and does not overshoot.
        const float step = std::min(d, kPetSpeed * eng::Time::deltaTime());
        node()->SetPosition({p.x + dx / d * step, p.y + dy / d * step, 0});
        co_await eng::NextFrame();
    }
}
