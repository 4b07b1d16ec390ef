#pragma once
// A room's Christmas decoration: shown once the Christmas theme is on, at the start
// and whenever the special look changes. Switching the theme away leaves it up until
// the room is built again, as a tree stays up a while after the holidays.
#include <vector>

#include "engine/core/Reflect.h"

class RoomItemChristmas : public eng::Component {
    GLOAM_COMPONENT(RoomItemChristmas)
public:
    std::vector<eng::Ref<eng::Node>> objsChristmas;

    static void Reflect(eng::TypeBuilder<RoomItemChristmas>& t);
    void Start() override;
    void OnDestroy() override;
    void Check();
    bool Shown() const;

private:
    eng::RuntimeOnly<bool> listening_;
};
