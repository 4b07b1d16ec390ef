#pragma once
// An on/off switch: a tap flips it (inside a ToggleGroup, a tap turns it on and the
// others off). `graphic` is shown while on and `offGraphic` while off; listeners of
// onValueChanged hear every change of the value, whoever makes it.
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace eng {



class Toggle : public Selectable {
    GLOAM_COMPONENT_DERIVED(Toggle, Selectable)
public:
    bool isOn = true;
    Ref<Node> graphic;
    Ref<Node> offGraphic;
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    static void Reflect(TypeBuilder<Toggle>& t);

    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    unsigned PointerEvents() const override { return Selectable::PointerEvents() | kClick; }
    void OnPointerClick(PointerEventData& e) override;
    void Start() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphics();
};

}  // namespace eng
