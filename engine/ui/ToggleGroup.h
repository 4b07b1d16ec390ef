#pragma once
// Makes its toggles exclusive (tabs): turning one on turns the others off. Without
// allowSwitchOff the one that is on cannot be turned off by a tap.
#include <vector>

#include "engine/core/Reflect.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
    GLOAM_COMPONENT(ToggleGroup)
public:
    bool allowSwitchOff = false;

    static void Reflect(TypeBuilder<ToggleGroup>& t);

    // The scene's toggles that name this group (inactive ones included).
    std::vector<Toggle*> Toggles() const;
    bool AnyTogglesOn() const;
    // Called by a toggle that turned on: every other toggle of the group turns off.
    void NotifyToggleOn(Toggle* on);
};

}  // namespace eng
