/*
 * Awake subscribes to the toggle, and each change event sets both object lists from its state. The
 * listener holds a weak reference, so a toggle that outlives this component is harmless.
 */
#include "game/widgets/UIToggle.h"

#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(UIToggle)

void UIToggle::Reflect(eng::TypeBuilder<UIToggle>& t) {
    t.Field("_toggle", &UIToggle::_toggle).Field("_objsOn", &UIToggle::_objsOn).Field("_objsOff", &UIToggle::_objsOff);
}

void UIToggle::Awake() {
    // A toggle already assigned wins; otherwise the one on this node is used.
    if (!_toggle.Get()) _toggle = GetComponent<eng::Toggle>();
    if (eng::Toggle* t = _toggle.Get()) {
        eng::Ref<UIToggle> self(this);
        t->onValueChanged.AddListener([self](bool) {
            if (auto* u = self.Get()) u->OnToggleChange();
        });
    }
}

void UIToggle::OnToggleChange() {
    eng::Toggle* t = _toggle.Get();
    if (!t) return;
    // Read from the toggle, not from the event's argument, so a direct call works as well.
    const bool on = t->isOn;
    for (auto& n : _objsOn)
        if (auto* o = n.Get()) o->SetActive(on);
    for (auto& n : _objsOff)
        if (auto* o = n.Get()) o->SetActive(!on);
}

void UIToggle::IsOn(bool on) {
    if (eng::Toggle* t = _toggle.Get()) t->SetIsOn(on);
}
