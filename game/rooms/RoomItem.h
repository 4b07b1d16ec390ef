#pragma once
// One piece of furniture (or the pet) of a room slot. Shown while its id is placed;
// a tap may light it up, swap its picture, play its animation, send the character to
// use it (sit on the sofa, watch the television, sleep in the bed) or to pet it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AssetPath.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "game/rooms/RoomGroup.h"

namespace eng {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace eng
class Room;

class RoomItem : public eng::Component {
    GLOAM_COMPONENT(RoomItem)
public:
    static constexpr float kPetSpeed = 1.0f;

    int ID = 0;
    ::RoomGroup RoomGroup = ::RoomGroup::Window;
    bool isShowHide = false;
    std::vector<eng::Ref<eng::Node>> objsShowHideTap;
    bool isSwapSprite = false;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    eng::SpritePath onSprite, offSprite;
    bool isChangeAnim = false;
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    std::string idleAnim, clickAnim;
    bool isFocusAnim = false;
    std::string focusAnim;
    eng::Vec3 focusPos;
    bool isChangeOrder = false;
    bool isPet = false;
    std::vector<eng::Vec3> petIdlePos;
    eng::Ref<eng::SkeletonAnimation> petSkeleton;
    std::string petMoveAnim, playerLovePetAnim, petLoveAnim;
    eng::SoundPath soundChoose;
    eng::Ref<Room> room;
    eng::RoutineHandle coMoving;
    eng::Vec3 currentTrans;
    int originalOrder = 0;

    static void Reflect(eng::TypeBuilder<RoomItem>& t);

    void Initialize(Room* owner);
    void UpdateItemState();
    void Enable();
    void Disable();
    void OnChoose();
    void OnNormal();
    void PetMoveToNext();
    void PetMoveTo(eng::Vec3 target, std::function<void()> onCompleted);
    bool IsShown() const;
    // Taps on this item so far (for the probes).
    int Chosen() const { return *chosen_; }

private:
    eng::Routine PetWalk(eng::Vec3 target, std::function<void()> onCompleted);
    void PlaySound() const;
    eng::RuntimeOnly<int> chosen_;
};
