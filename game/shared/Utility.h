#pragma once
// Pointer tests against the interface, asked of the UI event system of the current
// scene.
#include <functional>

#include "engine/core/Math.h"

class Utility {
public:
    using PointerOverUI = std::function<bool(eng::Vec2 screenPosition)>;

    // True when the current pointer (the first touch, else the mouse) is over any UI
    // element that takes hits; the room scene uses it to ignore touches meant for
    // buttons. No current scene: false.
    static bool CheckTouchUI();
    // The same, limited to elements on `layer` (the DontDraw layer marks the parts of
    // the level list that count as "over the interface").
    static bool IsPointerOverLayerElement(int layer);

    // Replaces the ray cast of CheckTouchUI (a scene that answers for itself, tests);
    // an empty hook goes back to the event system.
    static void SetPointerOverUIHook(PointerOverUI hook);
    static bool HasPointerOverUIHook();

    // The pointer position CheckTouchUI tests, in screen pixels (origin bottom-left).
    static eng::Vec2 PointerPosition();
    static bool IsLayerInMask(int layer, int mask) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

private:
    static PointerOverUI& Hook();
};
