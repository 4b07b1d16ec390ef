#pragma once
// One slot-kind toggle of the room popup: while it is on, its panel of item cells and
// its highlighted look show.
#include <vector>

#include "engine/core/Reflect.h"

namespace eng {
class Toggle;
}
class RoomCellView;

class RoomGroupCellView : public eng::Component {
    GLOAM_COMPONENT(RoomGroupCellView)
public:
    std::vector<eng::Ref<RoomCellView>> RoomCells;
    eng::Ref<eng::Toggle> toggle;
    eng::Ref<eng::Node> tab;
    eng::Ref<eng::Node> toggleOnObj;
    bool isEnable = false;

    static void Reflect(eng::TypeBuilder<RoomGroupCellView>& t);
    void Start() override;
    void HandleToggle();
    bool IsToggleOn() const;
};
