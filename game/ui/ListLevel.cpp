/*
 * Runs the level select screen, showing the furthest level reached and starting play from it.
 * OnOpen reads the progress and the remove-ads state afresh, and navigation goes through
 * UIController.
 */
#include "game/ui/ListLevel.h"

#include "engine/core/TypeBuilder.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/ui/UIController.h"

GLOAM_DEFINE_COMPONENT(ListLevel)

void ListLevel::Reflect(eng::TypeBuilder<ListLevel>& t) {
    t.Field("levelText", &ListLevel::levelText).Field("removeAdsButton", &ListLevel::removeAdsButton);
}

// Neither argument affects the result. With progress at 12 the label reads "LEVEL 12".
void ListLevel::OnOpen(bool, bool) {
    node()->SetActive(true);
    if (auto* t = levelText.Get()) t->text = "LEVEL " + std::to_string(SectionSettings::BiggestPlayLevel());
    RemoveAdsButtonState(SectionSettings::RemoveAds());
}

void ListLevel::OnClose() { node()->SetActive(false); }

void ListLevel::OnClickPlay() {
    PuzzleFx::PlaySound("sfx_btn_play");
    // The mode flags and level id must be set before ShowGamePlay, because that call loads the
    // level straight away.
    GameController::IsPlaySpecialLevel = false;
    GameController::IsPlayAdsLevel = false;
    GameController::currentLevelID = SectionSettings::BiggestPlayLevel();
    if (auto* ui = UIController::Instance) ui->ShowGamePlay();
}

void ListLevel::OnClickBack() {
    if (auto* ui = UIController::Instance) ui->ShowMain();
}

void ListLevel::RemoveAdsButtonState(bool removeAds) {
    if (auto* b = removeAdsButton.Get()) b->SetActive(!removeAds);
}
