#include "game/menu/ComingSoonPopup.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

GLOAM_DEFINE_COMPONENT(ComingSoonPopup)

void ComingSoonPopup::Reflect(eng::TypeBuilder<ComingSoonPopup>& t) {
    t.Field("message", &ComingSoonPopup::message).Field("header", &ComingSoonPopup::header);
}

void ComingSoonPopup::Open(const std::string& what) {
    subject_ = what;
    eng::Log::Info("ui") << what << " is not in this version yet";
    if (auto* h = header.Get()) h->text = "COMING SOON";
    if (auto* m = message.Get()) m->text = what + " is not built yet.\nIt arrives in a later update.";
    Show();
}
