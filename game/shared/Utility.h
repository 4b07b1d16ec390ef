#pragma once
// Pointer tests against the interface. The UI event system answers "is this screen
// point over an element" through a hook it installs, so this file does not depend on
// the UI toolkit; with no hook installed nothing counts as UI.
#include <functional>

#include "engine/core/Math.h"

class Utility {
public:
    using PointerOverUI = std::function<bool(eng::Vec2 screenPosition)>;

    // True when the current pointer (the first touch, else the mouse) is over any UI
    // element; the room scene uses it to ignore touches meant for buttons.
    static bool CheckTouchUI();
    static void SetPointerOverUIHook(PointerOverUI hook);
    static bool HasPointerOverUIHook();

    // The pointer position CheckTouchUI tests, in screen pixels (origin bottom-left).
    static eng::Vec2 PointerPosition();
    static bool IsLayerInMask(int layer, int mask) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

private:
    static PointerOverUI& Hook();
};
