/*
 * Copies a toggle's state onto its panel and its highlight, with a click sound when it is on.
 * HandleToggle reads the toggle afresh on each call, so repeated calls settle on the same look.
 */
#include "game/rooms/RoomGroupCellView.h"

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Toggle.h"
#include "game/meta/SoundManager.h"
#include "game/rooms/RoomCellView.h"

GLOAM_DEFINE_COMPONENT(RoomGroupCellView)

void RoomGroupCellView::Reflect(eng::TypeBuilder<RoomGroupCellView>& t) {
    t.Field("RoomCells", &RoomGroupCellView::RoomCells)
        .Field("toggle", &RoomGroupCellView::toggle)
        .Field("tab", &RoomGroupCellView::tab)
        .Field("toggleOnObj", &RoomGroupCellView::toggleOnObj);
}

// Until this has run, HandleToggle sets the look without a sound, which keeps earlier setup calls
// silent.
void RoomGroupCellView::Start() { isEnable = true; }

// A missing toggle counts as off, so the panel and highlight are hidden.
bool RoomGroupCellView::IsToggleOn() const { return toggle.Get() && toggle->isOn; }

void RoomGroupCellView::HandleToggle() {
    const bool on = IsToggleOn();
    if (eng::Node* t = tab.Get()) t->SetActive(on);
    if (eng::Node* o = toggleOnObj.Get()) o->SetActive(on);
    if (on && isEnable)
        if (auto* sm = SoundManager::Existing()) sm->PlaySoundEffect("sfx_button");
}
