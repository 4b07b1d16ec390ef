#pragma once
// What a pointer handler is told about the pointer: where it is, where it went down,
// how far it moved since the last event, and what it is over.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Node;

struct PointerEventData {
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 delta;          // since the previous event of this press
    Vec2 pressPosition;  // where the press began
    Vec2 scrollDelta;    // wheel notches this frame (OnScroll)
    Ref<Node> pointerEnter;    // the topmost element under the pointer now
    Ref<Node> pressTarget;     // the element that took the press
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
};

}  // namespace eng
