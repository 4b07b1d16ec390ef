#pragma once
// A marker the level data places on objects; its contact handlers do nothing.
#include "engine/core/Reflect.h"

class ObjectCheck : public eng::Component {
    GLOAM_COMPONENT(ObjectCheck)
};
