/*
 * Turns the pointer into press, hold, release and swipe callbacks, frame by frame. Update records
 * positions and times, and CheckSwipe compares the last two positions while the press is still
 * young. Callbacks left unset are skipped.
 */
#include "game/beat/InputManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(InputManager, "VamboMusicBeat.InputManager")

void InputManager::Reflect(eng::TypeBuilder<InputManager>& t) {
    t.Field("swipeThreshold", &InputManager::swipeThreshold).Field("timeThreshold", &InputManager::timeThreshold);
}

eng::Vec3 InputManager::MousePosToWorld() const {
    eng::Vec2 p = eng::Input::mousePosition();
    return {p.x, p.y, 0};
}

void InputManager::Update() {
    const double now = eng::Time::realtimeSinceStartup();
    if (eng::Input::GetMouseButtonDown(0)) {
        initialWorldFingerDown = MousePosToWorld();
        fingerDown = fingerUp = eng::Input::mousePosition();
        fingerDownTime = now;
        if (OnMouseDown) OnMouseDown();
    } else if (eng::Input::GetMouseButton(0)) {
        runtimeWorldFingerDown = MousePosToWorld();
        fingerDown = eng::Input::mousePosition();
        fingerUpTime = now;
        if (OnMouseEnter) OnMouseEnter();
        CheckSwipe();
    }
    // Outside the else chain, so a press and release within one frame still send both events.
    if (eng::Input::GetMouseButtonUp(0) && OnMouseUp) OnMouseUp();
}

// Here fingerDown is the pointer now and fingerUp is where it was at the previous check, so each
// frame is judged alone. With the threshold at 10, a step from 100 to 115 is a right swipe, while
// 8 pixels a frame never is. The axes are tested separately, so a diagonal move can fire two
// callbacks.
void InputManager::CheckSwipe() {
    if (fingerUpTime - fingerDownTime > timeThreshold) return;
    const float dx = fingerDown.x - fingerUp.x;
    const float dy = fingerDown.y - fingerUp.y;
    if (std::fabs(dx) > swipeThreshold) {
        if (dx > 0) { if (OnSwipeRight) OnSwipeRight(); }
        else if (OnSwipeLeft) OnSwipeLeft();
    }
    if (std::fabs(dy) > swipeThreshold) {
        if (dy > 0) { if (OnSwipeUp) OnSwipeUp(); }
        else if (OnSwipeDown) OnSwipeDown();
    }
    fingerUp = fingerDown;
}

}  // namespace VamboMusicBeat
