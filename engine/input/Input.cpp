/*
 * Turns queued pointer events into mouse and touch state that stays fixed for a frame. Inject only
 * appends to the queue; BeginFrame clears the one-frame flags, ages the touches, then applies
 * events in order. Finger 0 also drives the mouse state, while the touch list follows every
 * finger.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

bool Input::GetMouseButtonDown(int button) { return button == 0 && down_; }
bool Input::GetMouseButton(int button) { return button == 0 && held_; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && up_; }

Touch Input::GetTouch(int index) {
    // An index out of range gives a default Touch, whose phase is Began, so check touchCount()
    // first.
    if (index < 0 || index >= static_cast<int>(touches_.size())) return Touch{};
    return touches_[static_cast<size_t>(index)];
}

void Input::Inject(const PointerEvent& e) { queue_.push_back(e); }

void Input::BeginFrame() {
    down_ = up_ = false;
    scroll_ = pendingScroll_;
    pendingScroll_ = {};
    // Drop touches that ended last frame; the rest become stationary until moved.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Moves before a press or release are applied; the press or release ends the frame's
    // share, so it is seen at its own position and the moves after it follow next frame.
    const Vec2 mouseBefore = mouse_;
    while (!queue_.empty()) {
        const PointerEvent e = queue_.front();
        queue_.pop_front();
        bool transitioned = false;
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        switch (e.type) {
            case PointerEventType::Down:
                if (e.fingerId == 0) {
                    held_ = true;
                    down_ = true;
                    mouse_ = e.position;
                }
                if (it == touches_.end()) touches_.push_back(Touch{e.fingerId, e.position, {}, TouchPhase::Began});
                transitioned = true;
                break;
            case PointerEventType::Move:
                if (e.fingerId == 0) mouse_ = e.position;
                if (it != touches_.end()) {
                    // Several moves in one frame add up: from x 10 to 14 to 20 gives 4 + 6 = 10.
                    it->deltaPosition = it->deltaPosition + (e.position - it->position);
                    it->position = e.position;
                    if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                }
                break;
            case PointerEventType::Up:
                if (e.fingerId == 0) {
                    // A release with no press held, such as one arriving after Reset, does not
                    // raise up_.
                    if (held_) up_ = true;
                    held_ = false;
                    mouse_ = e.position;
                }
                if (it != touches_.end()) {
                    it->position = e.position;
                    it->phase = TouchPhase::Ended;
                }
                transitioned = true;
                break;
        }
        // Any finger's press or release stops the loop. A queued Down, Move, Up therefore takes
        // two frames: Down in the first, Move and Up in the second.
        if (transitioned) break;
    }
    if (observer_) {
        // A press that also shifts the mouse is reported as down alone, and a release has already
        // cleared held_, so moved is never set together with either.
        AppliedInput applied{down_, up_, held_ && !down_ && !(mouse_ == mouseBefore), mouse_};
        if (applied.down || applied.up || applied.moved) observer_(applied);
    }
}

void Input::Reset() {
    mouse_ = {};
    held_ = down_ = up_ = false;
    scroll_ = pendingScroll_ = {};
    touches_.clear();
    queue_.clear();
}

}  // namespace eng
