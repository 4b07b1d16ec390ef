/*
 * Turns the polled pointer into press, hold, release, swipe and tap events. The press decides
 * whether the gesture belongs to the room, and the held and release frames obey that choice.
 * Swipes come from comparing successive held positions, and a gesture that raised one ends without
 * a tap.
 */
#include "game/rooms/RoomInputManager.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/rooms/RoomRules.h"
#include "game/shared/Utility.h"

GLOAM_DEFINE_COMPONENT(RoomInputManager)

void RoomInputManager::Reflect(eng::TypeBuilder<RoomInputManager>& t) {
    t.Field("swipeThreshold", &RoomInputManager::swipeThreshold).Field("timeThreshold", &RoomInputManager::timeThreshold);
}

double RoomInputManager::Now() { return clock_ ? clock_() : eng::Time::realtimeAsDouble(); }

// The first touch wins over the mouse whenever a finger is down.
eng::Vec2 RoomInputManager::GetPos() {
    if (eng::Input::touchCount() > 0) return eng::Input::GetTouch(0).position;
    return eng::Input::mousePosition();
}

eng::Vec3 RoomInputManager::MousePosToWorld() const {
    eng::Camera* cam = eng::Camera::main();
    const eng::Vec2 p = GetPos();
    // With no main camera the screen position passes through unconverted.
    eng::Vec3 w = cam ? cam->ScreenToWorldPoint({p.x, p.y, 0}) : eng::Vec3{p.x, p.y, 0};
    // The depth is pinned to 80 whatever the camera returned; the hit test uses only x and y.
    w.z = 80;
    return w;
}

std::vector<eng::Collider2D*> RoomInputManager::HitsUnderPointer() const {
    const eng::Vec3 w = MousePosToWorld();
    return eng::Physics2D::OverlapPointAll({w.x, w.y}, eng::Physics2D::kAllLayers);
}

void RoomInputManager::Update() {
    const double now = Now();
    // The branches exclude each other, so the press frame raises OnMouseDown alone and swipe
    // checks begin with the next held frame.
    if (eng::Input::GetMouseButtonDown(0)) {
        *owned_ = !Utility::CheckTouchUI();
        *swiped_ = false;
        if (!*owned_) return;
        initialWorldFingerDown = MousePosToWorld();
        fingerDown = fingerUp = GetPos();
        fingerDownTime = fingerUpTime = now;
        OnMouseDown.Invoke();
    } else if (eng::Input::GetMouseButton(0)) {
        if (!*owned_) return;
        runtimeWorldFingerDown = MousePosToWorld();
        fingerDown = GetPos();
        fingerUpTime = now;
        OnMouseEnter.Invoke();
        CheckSwipe(now);
    } else if (eng::Input::GetMouseButtonUp(0)) {
        if (!*owned_) return;
        *owned_ = false;
        OnMouseUp.Invoke();
        // OnMouseUp comes before OnTap, and the swiped flag stays readable until the next press.
        if (!*swiped_) OnTap.Invoke();
    }
}

void RoomInputManager::CheckSwipe(double now) {
    // fingerUp is the older position and fingerDown the newer one. With the default window of 0.3,
    // movement 0.5 seconds after the press raises nothing, so a drag that only starts then still
    // ends in OnTap.
    const RoomRules::Swipe s = RoomRules::CheckSwipe(fingerUp, fingerDown, now - fingerDownTime, swipeThreshold,
                                                     timeThreshold);
    // Outside the time window nothing moves on, as before: the next frame compares
    // with the last position inside it.
    if (now - fingerDownTime > timeThreshold) return;
    if (s.Any()) *swiped_ = true;
    if (s.right) OnSwipeRight.Invoke();
    if (s.left) OnSwipeLeft.Invoke();
    if (s.up) OnSwipeUp.Invoke();
    if (s.down) OnSwipeDown.Invoke();
    fingerUp = fingerDown;
}
