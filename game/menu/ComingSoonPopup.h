#pragma once
// A small panel for the entries whose screen is not in this version yet: it says so
// plainly and closes on its button.
#include <string>

#include "engine/ui/Text.h"
#include "game/widgets/BasePopup.h"

class ComingSoonPopup : public BasePopup {
    GLOAM_COMPONENT_DERIVED(ComingSoonPopup, BasePopup)
public:
    eng::Ref<eng::Text> message;
    eng::Ref<eng::Text> header;

    static void Reflect(eng::TypeBuilder<ComingSoonPopup>& t);

    // `what` names the screen ("The shop").
    void Open(const std::string& what);
    void OnClickClose() { OnClose(); }
    const std::string& Subject() const { return subject_; }

private:
    std::string subject_;
};
