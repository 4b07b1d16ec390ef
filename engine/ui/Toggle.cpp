/*
 * Taps and both setters end in Set, which changes the value, updates the two graphics, has the
 * group turn the others off and only then, if asked, calls the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Toggle)

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("offGraphic", &Toggle::offGraphic)
        .Field("group", &Toggle::group);
}

void Toggle::Start() {
    Selectable::Start();
    ShowGraphics();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = group.Get();
    if (isOn && g && !g->allowSwitchOff) return;  // a tab that is on stays on
    SetIsOn(!isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn) {
        ShowGraphics();
        return;
    }
    // Stored before anyone is told, so callbacks read the new value; in a group, listeners of the
    // toggle going off hear false before this one's hear true.
    isOn = on;
    ShowGraphics();
    if (on)
        if (ToggleGroup* g = group.Get()) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphics() {
    if (Node* n = graphic.Get()) n->SetActive(isOn);
    if (Node* n = offGraphic.Get()) n->SetActive(!isOn);
}

}  // namespace eng
