#pragma once
// The room's pointer: what lies under it, where it is in the world, and press / hold /
// release / quick-swipe events for the room to bind to.
//
// A gesture that starts over the interface (a cell, a button, a popup) belongs to the
// interface from its press to its release: it raises nothing here, so a drag that
// began on a cell never walks the character or swipes the room. Swipes are timed on
// the game's monotonic clock, so a change of the wall clock cannot fake or hide one.
#include <functional>

#include "engine/core/Reflect.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/UiEvent.h"

namespace eng {
class Collider2D;
}

class RoomInputManager : public eng::Component {
    GLOAM_COMPONENT(RoomInputManager)
public:
    float swipeThreshold = 10;  // screen pixels between two held frames
    float timeThreshold = 0.3f;  // seconds after the press
    eng::UiEvent<> OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;
    eng::UiEvent<> OnMouseDown, OnMouseEnter, OnMouseUp;
    // A release that ended a gesture which raised no swipe: the room's tap.
    eng::UiEvent<> OnTap;

    eng::Vec2 fingerDown;               // this frame's pointer while pressed
    double fingerDownTime = 0;          // when the press began (monotonic seconds)
    eng::Vec2 fingerUp;                 // the previous held frame's pointer
    double fingerUpTime = 0;            // the latest held frame
    eng::Vec3 initialWorldFingerDown;   // the pointer in the world at the press
    eng::Vec3 runtimeWorldFingerDown;   // ... and in the latest held frame

    static void Reflect(eng::TypeBuilder<RoomInputManager>& t);

    void Update() override;

    // The first collider under the pointer whose node carries a T.
    template <class T> T* GetTouchObject() const {
        for (eng::Collider2D* c : HitsUnderPointer())
            if (T* t = ComponentOn<T>(c)) return t;
        return nullptr;
    }
    eng::Vec3 MousePosToWorld() const;
    static eng::Vec2 GetPos();
    // True while the current gesture is the room's (it did not start over the UI).
    bool OwnsGesture() const { return *owned_; }
    bool SwipedThisGesture() const { return *swiped_; }

    // The clock swipes are timed on; tests may put their own in.
    static void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }
    static double Now();

private:
    std::vector<eng::Collider2D*> HitsUnderPointer() const;
    template <class T> static T* ComponentOn(eng::Collider2D* c);
    void CheckSwipe(double now);

    eng::RuntimeOnly<bool> owned_;
    eng::RuntimeOnly<bool> swiped_;
    static inline std::function<double()> clock_;
};

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"

template <class T> T* RoomInputManager::ComponentOn(eng::Collider2D* c) {
    return c ? c->node()->GetComponent<T>() : nullptr;
}
