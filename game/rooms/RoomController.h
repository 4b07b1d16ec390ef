#pragma once
// Marks a room scene's root for tools; it carries no behaviour.
#include "engine/core/Reflect.h"

class RoomController : public eng::Component {
    GLOAM_COMPONENT(RoomController)
public:
    static void Reflect(eng::TypeBuilder<RoomController>&) {}
};
