#pragma once
// Pointer and touch state for the frame, as game code polls it:
//   if (Input::GetMouseButtonDown(0)) { Vec2 p = Input::mousePosition(); ... }
// Screen positions are pixels with the origin at the bottom-left. Events come from
// SDL (mouse, touch) or are injected by tests and scenarios; both go through the
// same queue and are applied at the start of the next frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerEventType { Down, Move, Up };

struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    Vec2 position;  // screen pixels, origin bottom-left
    int fingerId = 0;
};

// What one frame's BeginFrame applied for the first finger (the mouse), for a
// recorder: a press or a release at its position, or a move while held.
struct AppliedInput {
    bool down = false;
    bool up = false;
    bool moved = false;
    Vec2 position;
};

class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition() { return mouse_; }
    // How far the mouse wheel turned this frame, in notches (y > 0: away from the user,
    // x > 0: to the right); trackpads give fractions.
    static Vec2 mouseScrollDelta() { return scroll_; }
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static Touch GetTouch(int index);
    static bool touchSupported() { return true; }
    static bool IsEditor() { return false; }

    // Queue an event for the next frame.
    static void Inject(const PointerEvent& e);
    static void InjectDown(Vec2 p, int finger = 0) { Inject({PointerEventType::Down, p, finger}); }
    static void InjectMove(Vec2 p, int finger = 0) { Inject({PointerEventType::Move, p, finger}); }
    static void InjectUp(Vec2 p, int finger = 0) { Inject({PointerEventType::Up, p, finger}); }
    // Wheel turns add up until the next frame reads them.
    static void InjectScroll(Vec2 delta) { pendingScroll_ += delta; }
    // Main loop: apply queued events. At most one press or release lands in a frame, and
    // it is the frame's last event: moves queued after it wait for the next frame, so a
    // press is read at its own position and a release is never lost.
    static void BeginFrame();
    static void Reset();
    static size_t Pending() { return queue_.size(); }
    // Told after every BeginFrame that applied something for the first finger.
    using Observer = std::function<void(const AppliedInput&)>;
    static void SetObserver(Observer observer) { observer_ = std::move(observer); }

private:
    static inline Vec2 mouse_{};
    static inline Vec2 scroll_{}, pendingScroll_{};
    static inline bool held_ = false, down_ = false, up_ = false;
    static inline std::vector<Touch> touches_;
    static inline std::deque<PointerEvent> queue_;
    static inline Observer observer_;
};

}  // namespace eng
