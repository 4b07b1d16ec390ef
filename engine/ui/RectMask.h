#pragma once
// Clips the drawing and the pointer hits of everything under it to its own rect (the
// viewport of a scrolling list: rows scrolled out of view neither show nor take taps).
// The clip is the axis-aligned screen box of the rect.
#include <optional>

#include "engine/core/Reflect.h"

namespace eng {

class RectMask : public Component {
    GLOAM_COMPONENT(RectMask)
public:
    // The intersection of every enabled mask above `node` (its own included), in
    // screen pixels; nothing when no mask applies. An empty box clips everything.
    static std::optional<Rect> ClipFor(const Node* node);
};

}  // namespace eng
