#pragma once
// Keeps the room buttons' badges right: a few times a second it asks the room popup
// whether the balance buys something still missing. It lives on the room canvas,
// which stays active while the popup itself is closed.
#include "engine/core/Reflect.h"

class RoomPopup;

class RoomBadgeWatch : public eng::Component {
    GLOAM_COMPONENT(RoomBadgeWatch)
public:
    static constexpr float kSeconds = 0.25f;
    eng::Ref<RoomPopup> popup;

    static void Reflect(eng::TypeBuilder<RoomBadgeWatch>& t);
    void Update() override;

private:
    eng::RuntimeOnly<float> wait_;
};
