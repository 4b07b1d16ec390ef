/*
 * Opens the level given by ID from a list button. The change from list to level is one callback,
 * run by the fade, or at once when there is no UIController.
 */
#include "game/beat/LevelCellView.h"

#include "engine/core/TypeBuilder.h"
#include "game/beat/GameController.h"
#include "game/beat/GamePlay.h"
#include "game/beat/ListLevel.h"
#include "game/services/Bridge.h"
#include "game/screens/UIController.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(LevelCellView, "VamboMusicBeat.LevelCellView")

void LevelCellView::Reflect(eng::TypeBuilder<LevelCellView>& t) { t.Field("ID", &LevelCellView::ID); }

void LevelCellView::OnLevelButtonClick() {
    LoadLevel(false);
    if (Bridge* b = Bridge::Instance()) b->ShowInterstitialAd(false);
}

void LevelCellView::LoadLevel(bool) {
    // Copied, so the callback does not need this cell to exist any more.
    const int id = ID;
    auto open = [id] {
        if (ListLevel* list = ListLevel::Instance) list->OnClose();
        // The screen opens before the level loads, so the background music is already stopped and
        // the state set.
        if (GamePlay* screen = GamePlay::Instance) screen->OnOpen();
        if (GameController* gc = GameController::Instance) gc->LoadLevel(id);
    };
    if (UIController* ui = UIController::Instance) ui->StartFadeScreen(open);
    else open();
}

}  // namespace VamboMusicBeat
