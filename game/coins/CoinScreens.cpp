/*
 * Assembles the coin canvas in code: first the counter plate with its icon, number and plus
 * button, then the fly layer with one inactive icon template. Components are attached as their
 * nodes are made, then wired to each other by reference, and at the end the UIController receives
 * the counter and the fly manager. Other code reaches both through that controller.
 */
#include "game/coins/CoinScreens.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/coins/CoinContainer.h"
#include "game/coins/FlyViewManager.h"
#include "game/hud/GameScreens.h"
#include "game/coins/ObjFly.h"
#include "game/screens/UIController.h"

using eng::Color;
using eng::Vec2;

void CoinScreens::Build(eng::Scene& scene, UIController& ui) {
    eng::Canvas* canvas = eng::Canvas::Create(scene, "CoinCanvas", kSortingOrder);

    // The counter: a plate in the top-right corner, the icon on its left end.
    const Vec2 topRight{1, 1}, centre{0.5f, 0.5f};
    eng::Image* plate = GameScreens::ImageAt(scene, canvas->node(), "CoinContainer", "UI/panel_header", topRight,
                                             {-230, -70}, {380, 110});
    plate->type = eng::ImageType::Sliced;
    // The plate and its icon let taps through; the plus button handles its own.
    plate->raycastTarget = false;
    auto* counter = plate->node()->AddComponent<CoinContainer>();
    eng::Image* icon = GameScreens::ImageAt(scene, plate->node(), "CoinIcon", "UI/icon_coin", {0, 0.5f}, {20, 4}, {120, 120});
    icon->raycastTarget = false;
    eng::Text* text = GameScreens::Label(scene, plate->node(), "CoinText", "0", 60, centre, {-10, 4}, {180, 90});
    text->color = Color::White();
    text->outlineColor = Color::FromBytes(38, 35, 56);
    text->outlineWidth = 4;
    eng::Button* plus = GameScreens::IconButton(scene, plate->node(), "CoinPlusButton", "UI/button_green", "UI/icon_coin",
                                                "", {1, 0.5f}, {-52, 0}, {90, 90});
    // The green button gets a "+" label in place of the coin icon, so the icon child is switched
    // off.
    if (auto* plusIcon = plus->node()->Find("Icon")) plusIcon->SetActive(false);
    eng::Text* plusSign = GameScreens::Label(scene, plus->node(), "Plus", "+", 70, centre, {0, 6}, {80, 80});
    plusSign->color = Color::White();
    // The listener holds a Ref, not the raw pointer, so a tap after the counter is gone does
    // nothing.
    eng::Ref<CoinContainer> ref(counter);
    plus->onClick.AddListener([ref] {
        if (auto* c = ref.Get()) c->ShowCoinPopup();
    });
    counter->_coinText = text;
    counter->_coinIcon = icon->node();
    // The counter starts hidden and appears when Show() or a coin fly asks for it.
    plate->node()->SetActive(false);

    // The fly layer over the whole canvas, drawn after the counter; the icon template
    // stays inactive under it.
    eng::Node* layer = GameScreens::Rect(scene, canvas->node(), "FlyView", {0, 0}, {1, 1}, {0, 0}, {0, 0})->node();
    auto* fly = layer->AddComponent<FlyViewManager>();
    eng::Image* coin = GameScreens::ImageAt(scene, layer, "CoinFly", "UI/icon_coin", centre, {0, 0}, {110, 110});
    coin->raycastTarget = false;
    // The component sits on the template, so each copy made at launch already has its ObjFly.
    fly->coinFlyObj = coin->node()->AddComponent<ObjFly>();
    coin->node()->SetActive(false);
    fly->flyObjParent = layer;

    ui.coinContainer = counter;
    ui.FlyViewManager = fly;
}
