#pragma once
// A pressable button: its listeners run when a press and its release both land on
// it while it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Selectable {
    GLOAM_COMPONENT_DERIVED(Button, Selectable)
public:
    UiEvent<> onClick;

    unsigned PointerEvents() const override { return Selectable::PointerEvents() | kClick; }
    void OnPointerClick(PointerEventData& e) override;
    // Runs the listeners as a tap would (when interactable).
    virtual void Click();
};

}  // namespace eng
