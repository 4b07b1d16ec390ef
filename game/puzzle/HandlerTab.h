#pragma once
// A marker on the character's touch area; its touch handlers do nothing.
#include "engine/core/Reflect.h"

class PlayerController;

class HandlerTab : public eng::Component {
    GLOAM_COMPONENT(HandlerTab)
public:
    eng::Ref<PlayerController> player;
    static void Reflect(eng::TypeBuilder<HandlerTab>& t);
};
