#pragma once
// Marks the collider of a room's walkable floor: a tap on it walks the character there.
#include "engine/core/Reflect.h"

class MovingZone : public eng::Component {
    GLOAM_COMPONENT(MovingZone)
public:
    static void Reflect(eng::TypeBuilder<MovingZone>&) {}
};
