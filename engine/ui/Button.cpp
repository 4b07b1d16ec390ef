/*
 * Sends pointer clicks through Click(), so taps and calls from code pass the same interactable
 * check before the listeners run.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeBuilder.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Button)

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace eng
