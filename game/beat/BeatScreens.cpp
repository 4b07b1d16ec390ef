/*
 * Assembles the beat mode's interface as nodes and components and wires the buttons to their
 * handlers. One canvas carries the controller, the in-level screen and the level list; a second,
 * one step higher, carries the advert count-down. The component is created first and passed to a
 * helper, which builds the elements and stores in the component those it must reach later. The
 * three screens start hidden, waiting for other code to show them.
 */
#include "game/beat/BeatScreens.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/beat/AlertShowAdsPopup.h"
#include "game/beat/GameController.h"
#include "game/beat/GamePlay.h"
#include "game/beat/LevelCellView.h"
#include "game/beat/ListLevel.h"
#include "game/beat/ObjectPoolManager.h"
#include "game/widgets/OnClick.h"
#include "game/widgets/PriceTag.h"
#include "game/services/Product_ID.h"

using eng::Color;
using eng::UiBuilder;
using eng::Vec2;

namespace VamboMusicBeat {

namespace {
const Color kNight = Color::FromBytes(44, 30, 84);
const Color kInk = Color::FromBytes(38, 35, 56);
const Color kCream = Color::FromBytes(255, 243, 214);

// Gives the round buttons one size, 150, with pos counted from the given anchor; buttons on a
// right-hand anchor therefore take a negative x.
eng::Button* RoundButton(eng::Node* parent, const std::string& name, const std::string& face, const std::string& icon,
                         Vec2 anchor, Vec2 pos) {
    eng::ButtonLook look{face};
    return UiBuilder::IconButton(parent, name, look, icon, anchor, pos, 150);
}

// Here canvas is the list's own node, and everything visible goes into one box under it so that it
// can be shown and hidden together.
void BuildList(eng::Node* canvas, ListLevel* list) {
    eng::Node* box = UiBuilder::Fill(canvas, "BeatListContainer");
    UiBuilder::AddImage(box, "", kNight);
    eng::Node* title = UiBuilder::Create(box, "BeatListTitle", {0.5f, 1}, {0.5f, 1}, {0, -230}, {1000, 140});
    UiBuilder::AddText(title, "", 96, Color::White(), 6, kInk)->SetKey("beat_party");
    eng::Node* hint = UiBuilder::Create(box, "BeatListHint", {0.5f, 1}, {0.5f, 1}, {0, -340}, {1000, 80});
    UiBuilder::AddText(hint, "", 48, kCream)->SetKey("drop_the_sounds");
    // The medium-rectangle advert takes the middle of this screen: the stages sit below
    // it, four to a row, above the banner.
    const int total = GameController::TotalLevel();
    for (int i = 0; i < total; ++i) {
        // Index 5 becomes the button "BeatLevel6" with ID 6, in column 1, row 1: x = -375 + 250 =
        // -125 and y = -260 - 250 = -510.
        const int col = i % 4, row = i / 4;
        eng::Button* b = UiBuilder::PillButton(box, "BeatLevel" + std::to_string(i + 1), {"UI/button_green"},
                                               std::to_string(i + 1), "UI/icon_music",
                                               {-375.0f + 250 * col, -260.0f - 250 * row}, {230, 200});
        auto* cell = b->node()->AddComponent<LevelCellView>();
        // Level numbers start at 1, matching the number on the button and in its node name.
        cell->ID = i + 1;
        OnClick(b, cell, &LevelCellView::OnLevelButtonClick);
    }
    OnClick(RoundButton(box, "BeatListBackButton", "UI/button_orange", "UI/icon_back", {0, 1}, {110, -110}), list,
            &ListLevel::OnClickBackToMainMenu);
    eng::Button* listNoAds = RoundButton(box, "BeatListRemoveAdsButton", "UI/button_grey", "UI/icon_noads", {1, 1}, {-110, -110});
    OnClick(listNoAds, list, &ListLevel::OnClickRemoveAds);
    PriceTag::Attach(listNoAds->node(), Product_ID::NO_ADS);
    list->_container = box;
    // Hides the box and not the list's node, so the ListLevel component stays on an active node
    // and can switch the box back on.
    box->SetActive(false);
}

void BuildPlay(eng::Node* canvas, GamePlay* play, GameController* gc) {
    eng::Node* root = play->node();
    UiBuilder::AddImage(root, "", kNight);
    // Created before the top bar and the ring, so levels loaded under it are drawn beneath both.
    // The controller gets it as the parent for those levels.
    eng::Node* levels = UiBuilder::Fill(root, "BeatLevelParent");
    gc->_parent = levels;
    // Anchored across the top edge with its pivot there too, so the bar hangs 260 down from the
    // edge at whatever width the screen has.
    eng::Node* top = UiBuilder::Create(root, "BeatTop", {0, 1}, {1, 1}, {0, 0}, {0, 260}, {0.5f, 1});
    OnClick(RoundButton(top, "BeatBackButton", "UI/button_orange", "UI/icon_back", {0, 1}, {110, -110}), play,
            &GamePlay::OnClickBack);
    OnClick(RoundButton(top, "BeatDisableAllButton", "UI/button_red", "UI/icon_replay", {1, 1}, {-110, -110}), play,
            &GamePlay::OnDisableAllButtonClick);
    // At -280 it sits 170 from the button at -110, which leaves 20 between two faces 150 wide.
    eng::Button* playNoAds = RoundButton(top, "BeatRemoveAdsButton", "UI/button_grey", "UI/icon_noads", {1, 1}, {-280, -110});
    OnClick(playNoAds, play, &GamePlay::OnClickRemoveAds);
    PriceTag::Attach(playNoAds->node(), Product_ID::NO_ADS);
    eng::Node* title = UiBuilder::Create(top, "BeatTitle", {0.5f, 1}, {0.5f, 1}, {-40, -95}, {560, 90});
    play->titleText = UiBuilder::AddText(title, "", 40, Color::White(), 4, kInk);
    // The loop ring: a full turn per 4-second cycle, over the tray's top edge.
    eng::Node* ringBack = UiBuilder::Create(root, "BeatRingBack", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {120, 120});
    // The same picture at quarter strength marks the full circle behind the filling one. Neither
    // takes hits, so a drag can pass across the ring.
    UiBuilder::AddImage(ringBack, "UI/Beat/ring", Color{1, 1, 1, 0.25f})->raycastTarget = false;
    eng::Node* ring = UiBuilder::Create(root, "BeatRing", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {120, 120});
    eng::Image* fill = UiBuilder::AddImage(ring, "UI/Beat/ring", Color::White(), eng::ImageType::Filled);
    fill->fillMethod = eng::FillMethod::Radial360;
    // Zero draws nothing of the ring; GamePlay holds the image through _reloadImage to move the
    // fill.
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    play->_reloadImage = fill;
    // Just the filling ring is hidden; the pale one stays visible with the screen.
    ring->SetActive(false);
    (void)canvas;
}

void BuildAlert(eng::Scene& scene, AlertShowAdsPopup* alert) {
    eng::Node* box = UiBuilder::Fill(alert->node(), "BeatAlertContainer");
    // Unlike the ring's images this sheet keeps its raycast target, so taps land on it and not on
    // the screen below while the alert is up.
    UiBuilder::AddImage(box, "", Color::FromBytes(20, 18, 36, 150));
    eng::Node* panel = UiBuilder::At(box, "BeatAlertPanel", {0, 0}, {760, 300});
    UiBuilder::AddImage(panel, "UI/panel", Color::White(), eng::ImageType::Sliced);
    eng::Node* label = UiBuilder::At(panel, "BeatAlertText", {0, 0}, {700, 200});
    alert->_showAdsText = UiBuilder::AddText(label, "", 60, kInk);
    // The "3" is the value for the text's placeholder until another count is set.
    alert->_showAdsText->SetKey("show_ads_after_n", {"3"});
    // The group sits on the box, so the sheet, panel and text can fade as one.
    alert->_container = box->AddComponent<eng::CanvasGroup>();
    box->SetActive(false);
    (void)scene;
}
}  // namespace

void BeatScreens::Build(eng::Scene& scene) {
    eng::Canvas* canvas = eng::Canvas::Create(scene, "BeatCanvas", kSortingOrder);
    eng::Node* gcNode = UiBuilder::Fill(canvas->node(), "BeatGameController");
    // Comes before BuildPlay, which writes the level parent into this controller.
    auto* gc = gcNode->AddComponent<GameController>();
    gc->PoolManager = gcNode->AddComponent<ObjectPoolManager>();

    eng::Node* playNode = UiBuilder::Fill(canvas->node(), "BeatGamePlay");
    auto* play = playNode->AddComponent<GamePlay>();
    BuildPlay(canvas->node(), play, gc);
    // Switched off as a whole, component included, once its parts are wired; the list and the
    // alert hide just their inner box.
    playNode->SetActive(false);

    // Added after the in-level screen, so the list is drawn over it if both are showing.
    eng::Node* listNode = UiBuilder::Fill(canvas->node(), "BeatListLevel");
    auto* list = listNode->AddComponent<ListLevel>();
    BuildList(listNode, list);

    // With kSortingOrder at 26 this canvas gets 27, which puts the count-down above both other
    // screens.
    eng::Canvas* alertCanvas = eng::Canvas::Create(scene, "BeatAlertCanvas", kSortingOrder + 1);
    auto* alert = UiBuilder::Fill(alertCanvas->node(), "BeatAlert")->AddComponent<AlertShowAdsPopup>();
    BuildAlert(scene, alert);
}

}  // namespace VamboMusicBeat
