/*
 * Fills the popup's header and message for a named feature, logs the request and shows the panel.
 */
#include "game/menu/ComingSoonPopup.h"

#include "engine/ui/Words.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(ComingSoonPopup)

void ComingSoonPopup::Reflect(eng::TypeBuilder<ComingSoonPopup>& t) {
    t.Field("message", &ComingSoonPopup::message).Field("header", &ComingSoonPopup::header);
}

void ComingSoonPopup::Open(const std::string& what) {
    subject_ = what;
    eng::Log::Info("ui") << what << " is not in this version yet";
    // `what` is the screen's English name, whose key names it in every language.
    if (auto* h = header.Get()) h->SetKey("coming_soon");
    // The name is translated first, then placed into the translated sentence; subject_ keeps the
    // text exactly as passed in.
    if (auto* m = message.Get()) m->SetKey("feature_not_built", {eng::StringTable::Get(eng::KeyNamed(what))});
    Show();
}
