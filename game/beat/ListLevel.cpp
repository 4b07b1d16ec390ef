/*
 * Shows and hides the beat level list together with its music and adverts. Opening starts the
 * level-select music, hides the coin display and asks for two adverts; closing hides the container
 * and the MRec. GamePlay opens the list when the player goes back, and LevelCellView closes it
 * when a level starts.
 */
#include "game/beat/ListLevel.h"

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "game/beat/BeatMusic.h"
#include "game/meta/SoundManager.h"
#include "game/puzzle/GameController.h"
#include "game/services/Bridge.h"
#include "game/coins/CoinContainer.h"
#include "game/menu/MainMenu.h"
#include "game/screens/UIController.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(ListLevel, "VamboMusicBeat.ListLevel")

void ListLevel::Reflect(eng::TypeBuilder<ListLevel>& t) {
    t.Field("_container", &ListLevel::_container).Field("showing", &ListLevel::showing);
}

void ListLevel::Awake() { Instance = this; }

void ListLevel::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ListLevel::OnOpen() {
    if (eng::Node* c = _container.Get()) {
        c->SetLocalPosition({0, 0, 0});
        c->SetActive(true);
    }
    showing = true;
    if (SoundManager* sm = SoundManager::Existing()) sm->PlayBackgroundSound(BeatMusic::SelectLevel(), true);
    UIController* ui = UIController::Instance;
    if (CoinContainer* coins = ui ? ui->coinContainer.Get() : nullptr) coins->Hide();
    if (Bridge* b = Bridge::Instance()) {
        b->ShowMRecAd();
        b->ShowCollabsibleBannerAd();
    }
}

void ListLevel::OnClose() {
    showing = false;
    if (Bridge* b = Bridge::Instance()) b->HideMRecAd();
    if (eng::Node* c = _container.Get()) c->SetActive(false);
}

void ListLevel::OnBeginDrag() {
    if (SoundManager* sm = SoundManager::Existing()) sm->PlayNextPageLevel();
}

void ListLevel::OnClickBackToMainMenu() {
    UIController* ui = UIController::Instance;
    MainMenu* menu = ui ? ui->mainMenu.Get() : nullptr;
    // With the main menu active behind the list its OnPlay takes over; otherwise the puzzle screen
    // is shown and its level replayed.
    if (menu && menu->node()->ActiveInHierarchy()) {
        menu->OnPlay();
    } else if (ui) {
        ui->ShowGamePlay();
        // The leading :: picks the controller outside this namespace, not the beat mode's own.
        if (::GameController* gc = ::GameController::Instance) gc->OnReplay();
    }
    // Runs in each case, even when there is no UIController.
    OnClose();
}

void ListLevel::OnClickRemoveAds() {
    if (UIController* ui = UIController::Instance) ui->PurchaseRemoveAds({});
}

}  // namespace VamboMusicBeat
