/*
 * Keeps no member list: each query searches the scene for toggles naming this group, so toggles
 * created or destroyed later need no registering.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Toggle.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(ToggleGroup)

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) { t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    if (!scene()) return out;
    for (Toggle* t : scene()->FindObjectsOfType<Toggle>(true))
        if (t->group.Get() == this) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->isOn) return true;
    return false;
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // SetIsOn(false) does not lead back here, since a toggle notifies its group only when turning
    // on.
    for (Toggle* t : Toggles())
        if (t != on && t->isOn) t->SetIsOn(false);
}

}  // namespace eng
