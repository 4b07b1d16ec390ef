/*
 * Creates the canvases and the screens on them, and fills in one UIController that the screens are
 * reached through. The HUD, the win and revive popups and the fade cover are built and assigned
 * first; then the menu, coin, reward, shop and room builders run with that controller in hand. The
 * canvas order is HUD 10, popups 20, messages 25 and fade 30, so a new canvas needs a number that
 * fits between these.
 */
#include "game/screens/AllScreens.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/coins/CoinScreens.h"
#include "game/hud/GamePlay.h"
#include "game/hud/GameScreens.h"
#include "game/menu/MenuScreens.h"
#include "game/results/ResultScreens.h"
#include "game/results/RevivePopup.h"
#include "game/results/WinPopup.h"
#include "game/rewards/RewardScreens.h"
#include "game/rooms/RoomPopup.h"
#include "game/rooms/RoomScreens.h"
#include "game/screens/UIController.h"
#include "game/shop/ShopScreens.h"

AllScreens::Built AllScreens::Build(eng::Scene& scene) {
    eng::EventSystem::Ensure(scene);
    Built out;
    eng::Node* uiNode = scene.CreateNode("UI");
    out.ui = uiNode->AddComponent<UIController>();

    eng::Canvas* hudCanvas = eng::Canvas::Create(scene, "Canvas", 10);
    out.hudScaler = hudCanvas->node()->GetComponent<eng::CanvasScaler>();
    eng::Node* hudNode = GameScreens::FullScreen(scene, hudCanvas->node(), "GamePlay");
    auto* hud = hudNode->AddComponent<GamePlay>();
    // The short messages have a canvas of their own, above the popups: the settings'
    // answers show over the menus as well as over the play.
    eng::Canvas* toastCanvas = eng::Canvas::Create(scene, "Toasts", 25);
    // The HUD gets its message layer here although that layer lies on another canvas: GamePlay
    // shows the messages, but they must not vanish under a popup.
    GameScreens::BuildHud(scene, hud, GameScreens::FullScreen(scene, toastCanvas->node(), "Messages"));
    // Hidden once it is built; UIController::ShowGamePlay opens it when play begins.
    hudNode->SetActive(false);

    eng::Canvas* popups = eng::Canvas::Create(scene, "Popups", 20);
    WinPopup* win = ResultScreens::BuildWin(scene, popups->node());
    RevivePopup* revive = ResultScreens::BuildRevive(scene, popups->node());

    // The fade cover sits above everything and eats taps while it shows.
    eng::Canvas* fadeCanvas = eng::Canvas::Create(scene, "Fade", 30);
    eng::Node* cover = GameScreens::FullScreen(scene, fadeCanvas->node(), "FadeScreen");
    eng::Image* coverImage = cover->AddComponent<eng::Image>();
    coverImage->color = eng::Color::FromBytes(38, 35, 56);
    auto* group = cover->AddComponent<eng::CanvasGroup>();
    // The cover rests transparent and inactive, the state EndFadeScreen returns it to. If it were
    // left active it would go on taking taps though nothing is seen.
    group->alpha = 0;
    cover->SetActive(false);

    // These fields are set before the builders below receive the controller, so a builder that
    // looks for the HUD or the win popup finds it.
    out.ui->gamePlay = hud;
    out.ui->winPopup = win;
    out.ui->revivePopup = revive;
    out.ui->_fadeScreen = group;
    MenuScreens::Build(scene, *out.ui);
    CoinScreens::Build(scene, *out.ui);
    RewardScreens::Build(scene, *out.ui);
    ShopScreens::Build(scene, *out.ui);
    // The popup alone is kept from the result. The room shop built with it is reached through
    // RoomShopPopup::Instance.
    out.ui->roomPopup = RoomScreens::Build(scene, *out.ui).popup;
    return out;
}
