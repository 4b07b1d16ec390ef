#pragma once
// Swaps scene decorations and the three music lists when the Christmas theme is
// equipped or taken off. Listens to On_Special_Skin_Changed from Start to destruction.
#include <vector>

#include "engine/core/Reflect.h"
#include "game/meta/SpecialEventSound.h"

class SpecialEventController : public eng::Component {
    GLOAM_COMPONENT(SpecialEventController)
public:
    std::vector<eng::Ref<eng::Node>> _objNomals;     // shown outside the Christmas theme
    std::vector<eng::Ref<eng::Node>> _objChristmas;  // shown with it
    SpecialEventSound _normalSound;
    SpecialEventSound _christmasSound;

    // Data files have no nested records, so each sound record's lists are fields of
    // their own ("_normalSound_listMusicMainMenu").
    static void Reflect(eng::TypeBuilder<SpecialEventController>& t);

    static SpecialEventController* Instance() { return instance_; }

    // Applies the equipped theme: decorations at once, music through a cross-fade.
    void CheckSpecialEvent();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Filled by the data reader; moved into the records when the controller wakes.
    std::vector<eng::SoundPath> normalMainMenu_, normalSelectLevel_, normalGamePlay_;
    std::vector<eng::SoundPath> christmasMainMenu_, christmasSelectLevel_, christmasGamePlay_;

    static inline SpecialEventController* instance_ = nullptr;
    eng::RuntimeOnly<bool> listening_;
};
