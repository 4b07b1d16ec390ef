#pragma once
// One UI element under the pointer, as the event system's ray cast reports it.
#include "engine/core/Math.h"

namespace eng {

class Node;
class Graphic;
class Canvas;

struct RaycastResult {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int layer = 0;
    Vec2 screenPosition;
};

}  // namespace eng
