/*
 * Shows one of two decoration sets and hands the matching music lists to the sound manager,
 * depending on whether the active theme is Christmas. Awake completes the two sound records from
 * the data fields; Start then subscribes to the skin event and applies the theme once. From there
 * each event runs the same CheckSpecialEvent, which reads the theme afresh and keeps no copy of
 * it.
 */
#include "game/meta/SpecialEventController.h"

#include "engine/core/TypeBuilder.h"
#include "game/meta/EventDispacher.h"
#include "game/meta/EventName.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/SoundManager.h"

GLOAM_DEFINE_COMPONENT(SpecialEventController)

void SpecialEventController::Reflect(eng::TypeBuilder<SpecialEventController>& t) {
    t.Field("_objNomals", &SpecialEventController::_objNomals)
        .Field("_objChristmas", &SpecialEventController::_objChristmas)
        .Field("_normalSound_listMusicMainMenu", &SpecialEventController::normalMainMenu_)
        .Field("_normalSound_listMusicSelectLevel", &SpecialEventController::normalSelectLevel_)
        .Field("_normalSound_listMusicGamePlay", &SpecialEventController::normalGamePlay_)
        .Field("_christmasSound_listMusicMainMenu", &SpecialEventController::christmasMainMenu_)
        .Field("_christmasSound_listMusicSelectLevel", &SpecialEventController::christmasSelectLevel_)
        .Field("_christmasSound_listMusicGamePlay", &SpecialEventController::christmasGamePlay_);
}

namespace {
// A list from data fills a record that code left empty.
void Fill(std::vector<eng::SoundPath>& record, const std::vector<eng::SoundPath>& fromData) {
    // A record that already holds tracks wins: with two in the record and three from data, the two
    // stay.
    if (record.empty()) record = fromData;
}
}  // namespace

void SpecialEventController::Awake() {
    instance_ = this;
    Fill(_normalSound.listMusicMainMenu, normalMainMenu_);
    Fill(_normalSound.listMusicSelectLevel, normalSelectLevel_);
    Fill(_normalSound.listMusicGamePlay, normalGamePlay_);
    Fill(_christmasSound.listMusicMainMenu, christmasMainMenu_);
    Fill(_christmasSound.listMusicSelectLevel, christmasSelectLevel_);
    Fill(_christmasSound.listMusicGamePlay, christmasGamePlay_);
}

void SpecialEventController::Start() {
    EventDispacher::AddListener(EventName::On_Special_Skin_Changed, this, &SpecialEventController::CheckSpecialEvent);
    *listening_ = true;
    // Applies the theme already in force, without waiting for an event.
    CheckSpecialEvent();
}

void SpecialEventController::OnDestroy() {
    // An object destroyed before its Start has no listener to remove.
    if (*listening_)
        EventDispacher::RemoveListener(EventName::On_Special_Skin_Changed, this,
                                       &SpecialEventController::CheckSpecialEvent);
    *listening_ = false;
    // Another controller may have taken the slot in its own Awake, and must keep it when this one
    // goes.
    if (instance_ == this) instance_ = nullptr;
}

void SpecialEventController::CheckSpecialEvent() {
    bool christmas = SectionSettings::CurrentThemeActive() == ThemeType::Christmas;
    for (auto& n : _objChristmas)
        if (n) n->SetActive(christmas);
    for (auto& n : _objNomals)
        if (n) n->SetActive(!christmas);
    // Without a sound manager the decorations still switch; only the music call is skipped.
    if (SoundManager* sound = SoundManager::Instance())
        sound->ChangeSpecialEventSound(christmas ? _christmasSound : _normalSound);
}
