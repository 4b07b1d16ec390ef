/*
 * Switches the decoration nodes on when the active theme is Christmas, checking at Start and again
 * on each special skin event.
 */
#include "game/rooms/RoomItemChristmas.h"

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "game/meta/EventDispacher.h"
#include "game/meta/EventName.h"
#include "game/meta/SectionSettings.h"

GLOAM_DEFINE_COMPONENT(RoomItemChristmas)

void RoomItemChristmas::Reflect(eng::TypeBuilder<RoomItemChristmas>& t) {
    t.Field("objsChristmas", &RoomItemChristmas::objsChristmas);
}

void RoomItemChristmas::Start() {
    EventDispacher::AddListener(EventName::On_Special_Skin_Changed, this, &RoomItemChristmas::Check);
    *listening_ = true;
    Check();
}

void RoomItemChristmas::OnDestroy() {
    // The dispatcher was given this object, so the listener has to go before the component does.
    // The flag skips removal when Start never ran.
    if (*listening_) EventDispacher::RemoveListener(EventName::On_Special_Skin_Changed, this, &RoomItemChristmas::Check);
    *listening_ = false;
}

void RoomItemChristmas::Check() {
    if (SectionSettings::CurrentThemeActive() != ThemeType::Christmas) return;
    for (auto& o : objsChristmas)
        if (eng::Node* n = o.Get()) n->SetActive(true);
}

// One node switched on is enough. This reads the node's own flag, so a hidden parent does not
// change the answer.
bool RoomItemChristmas::Shown() const {
    for (auto& o : objsChristmas)
        if (eng::Node* n = o.Get(); n && n->ActiveSelf()) return true;
    return false;
}
