#pragma once
// An on/off switch that shows one set of objects while on and another while off.
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/ui/Toggle.h"

class UIToggle : public eng::Component {
    GLOAM_COMPONENT(UIToggle)
public:
    eng::Ref<eng::Toggle> _toggle;
    std::vector<eng::Ref<eng::Node>> _objsOn;
    std::vector<eng::Ref<eng::Node>> _objsOff;

    static void Reflect(eng::TypeBuilder<UIToggle>& t);

    void Awake() override;
    eng::Toggle* Toggle() const { return _toggle.Get(); }
    void OnToggleChange();
    // Sets the switch; a change raises its change event, which shows the right objects.
    void IsOn(bool on);
};
