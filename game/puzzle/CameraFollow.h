#pragma once
// A marker on the level camera; the level code places the camera itself.
#include "engine/core/Reflect.h"

class CameraFollow : public eng::Component {
    GLOAM_COMPONENT(CameraFollow)
};
