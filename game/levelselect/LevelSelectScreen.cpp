/*
 * Assembles the level select node tree once and leaves it switched off until ListLevel::OnOpen.
 * Build makes the canvas, backdrop, header, buttons and scrolling grid, then one row template and
 * one footer template for the list to clone. BuildCell makes a single level cell and wires its
 * parts into a LevelCellView. At the end the finished pieces go to the ListLevel component, which
 * drives them from then on, and the UIController receives a reference to it.
 */
#include "game/levelselect/LevelSelectScreen.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/shared/CanvasScalerControl.h"
#include "game/levelselect/CrossAdsCellView.h"
#include "game/hud/GameScreens.h"
#include "game/levelselect/LevelCellView.h"
#include "game/levelselect/LevelRowCellView.h"
#include "game/levelselect/ListLevel.h"
#include "game/screens/UIController.h"
#include "game/widgets/PriceTag.h"
#include "game/services/Product_ID.h"

using eng::Color;
using eng::Vec2;

namespace {
const Vec2 kCentre{0.5f, 0.5f};
const Color kInk = Color::FromBytes(38, 35, 56);

// One level cell: a rounded face with the number, the tick, the padlock and the
// question mark of its states.
LevelCellView* BuildCell(eng::Scene& scene, eng::Node* row, int column) {
    // Columns 0, 1 and 2 land at x = -320, 0 and 320. A slot is 270 wide on that 320 pitch, which
    // leaves a gap of 50 between neighbours.
    eng::RectTransform* slot = GameScreens::Rect(scene, row, "Level" + std::to_string(column), kCentre, kCentre,
                                                 {(column - 1) * 320.0f, 0}, {270, 250});
    auto* cell = slot->node()->AddComponent<LevelCellView>();
    eng::Node* content = GameScreens::Rect(scene, slot->node(), "Content", {0, 0}, {1, 1}, {0, 0}, {0, 0})->node();
    eng::Image* bg = GameScreens::ImageAt(scene, content, "Face", "UI/button_grey", kCentre, {0, 0}, {250, 230});
    bg->type = eng::ImageType::Sliced;
    // The button sits on the face, so the icon, number, tick, padlock and question mark drawn over
    // it all turn raycastTarget off; otherwise they could take the tap meant for the face.
    auto* button = bg->node()->AddComponent<eng::Button>();
    eng::Image* icon = GameScreens::ImageAt(scene, content, "Icon", "", kCentre, {0, 0}, {120, 120});
    icon->raycastTarget = false;
    eng::Text* number = GameScreens::Label(scene, content, "Number", "1", 104, kCentre, {0, 8}, {230, 140});
    number->raycastTarget = false;
    number->outlineWidth = 6;
    eng::Image* tick = GameScreens::ImageAt(scene, content, "Tick", "UI/icon_tick", {1, 1}, {-30, -28}, {92, 92});
    tick->raycastTarget = false;
    eng::Image* lock = GameScreens::ImageAt(scene, content, "Lock", "UI/icon_lock", {1, 0}, {-34, 40}, {96, 96});
    lock->raycastTarget = false;
    eng::Image* qBadge = GameScreens::ImageAt(scene, content, "Question", "UI/button_red", {1, 1}, {-30, -28}, {84, 84});
    qBadge->type = eng::ImageType::Sliced;
    qBadge->raycastTarget = false;
    eng::Text* q = GameScreens::Label(scene, qBadge->node(), "Mark", "?", 64, kCentre, {0, 4}, {80, 80});
    q->color = Color::White();
    q->outlineColor = kInk;
    q->outlineWidth = 3;
    q->raycastTarget = false;

    // The cell gets the content node rather than the slot, so what it does to its container leaves
    // the slot's place in the row alone.
    cell->container = content;
    cell->itemLevelIdText = number;
    cell->objTick = tick->node();
    cell->objLock = lock->node();
    cell->objQuestion = qBadge->node();
    cell->bgImage = bg;
    cell->iconImage = icon;
    cell->spritePass = "UI/button_green";
    cell->spritePlaying = "UI/button_orange";
    cell->spriteNotPass = "UI/button_grey";
    // The outlines follow the face sprites: a green one for normal, an orange one for current and
    // a grey one for locked.
    cell->color_Normal = Color::White();
    cell->color_Outline_Normal = Color::FromBytes(47, 138, 69);
    cell->color_Current = Color::White();
    cell->color_Outline_Current = Color::FromBytes(192, 96, 30);
    cell->color_Lock = Color::FromBytes(222, 226, 236);
    cell->color_Outline_Lock = Color::FromBytes(110, 118, 144);
    cell->button = button;
    return cell;
}
}  // namespace

void LevelSelectScreen::Build(eng::Scene& scene, UIController& ui) {
    eng::Canvas* canvas = eng::Canvas::Create(scene, "LevelSelectCanvas", 12);
    canvas->node()->AddComponent<CanvasScalerControl>();
    // Two full-size layers: root carries the ListLevel component, container carries everything
    // visible. OnOpen and OnClose switch both.
    eng::Node* root = GameScreens::Rect(scene, canvas->node(), "LevelSelect", {0, 0}, {1, 1}, {0, 0}, {0, 0})->node();
    auto* list = root->AddComponent<ListLevel>();
    eng::Node* container = GameScreens::Rect(scene, root, "Container", {0, 0}, {1, 1}, {0, 0}, {0, 0})->node();

    // A soft sky behind the grid that also keeps taps off the world.
    eng::Image* sky = GameScreens::ImageAt(scene, container, "Backdrop", "", kCentre, {0, 0}, {0, 0});
    // Stretching replaces the centre anchor and zero size given above, so the backdrop fills the
    // container.
    sky->node()->GetComponent<eng::RectTransform>()->Stretch();
    sky->color = Color::FromBytes(132, 196, 240);

    eng::Image* header = GameScreens::ImageAt(scene, container, "Header", "UI/panel_header", {0.5f, 1}, {0, -230}, {600, 150});
    header->type = eng::ImageType::Sliced;
    header->raycastTarget = false;
    eng::Text* title = GameScreens::Label(scene, header->node(), "Title", eng::Tr("select_level"), 64, kCentre, {0, 4}, {470, 130});
    title->color = Color::White();
    title->outlineColor = kInk;
    title->outlineWidth = 4;

    eng::Button* back = GameScreens::IconButton(scene, container, "BackButton", "UI/button_orange", "UI/icon_home", "",
                                                {0, 1}, {110, -110}, {150, 150});
    // The listener keeps a Ref and resolves it on each tap, so a tap does nothing once the list is
    // gone.
    eng::Ref<ListLevel> ref(list);
    back->onClick.AddListener([ref] {
        if (auto* l = ref.Get()) l->OnClickBackToMainMenu();
    });
    eng::Button* noAds = GameScreens::IconButton(scene, container, "LevelSelectRemoveAds", "UI/button_grey",
                                                 "UI/icon_noads", "", {1, 1}, {-100, -230}, {140, 140});
    PriceTag::Attach(noAds->node(), Product_ID::NO_ADS);

    // The grid: a masked viewport over the rest of the screen.
    eng::RectTransform* view = GameScreens::Rect(scene, container, "LevelGrid", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The grid keeps 30 units clear at the left, right and bottom, and 330 at the top for the
    // header and buttons. ListLevel reads the bottom 30 back as the grid's resting inset when no
    // banner is up.
    view->SetOffsetMin({30, 30});
    view->SetOffsetMax({-30, -330});
    eng::Image* hit = view->node()->AddComponent<eng::Image>();
    hit->color = Color(1, 1, 1, 0.12f);
    eng::ListView* grid = eng::UiBuilder::AddList(view->node(), true);
    grid->lookAhead = 300;
    // The ScrollRect is expected on this node from AddList, so this lookup has to come after it.
    auto* scroll = view->node()->GetComponent<eng::ScrollRect>();
    scroll->scrollSensitivity = 240;

    // The templates live inactive under the grid; the list clones them.
    eng::Node* rowNode = GameScreens::Rect(scene, view->node(), "RowTemplate", {0, 1}, {1, 1}, {0, 0}, {0, ListLevel::kCellHeight},
                                           {0.5f, 1})->node();
    // The row stretches across the grid from its top edge. Its height is the same kCellHeight that
    // ListLevel reports to the list as the cell size, so change the two only through that
    // constant.
    auto* row = rowNode->AddComponent<LevelRowCellView>();
    // The count of 3 must agree with ListLevel::numberOfCellsPerRow. The row numbers its levels by
    // how many cells it holds, while ListLevel works out the number of rows from its own field; if
    // they differ, levels are skipped or left off the end.
    for (int c = 0; c < 3; ++c) row->rowCellViews.emplace_back(BuildCell(scene, rowNode, c));
    rowNode->SetActive(false);
    eng::Node* footNode = GameScreens::Rect(scene, view->node(), "FooterTemplate", {0, 1}, {1, 1}, {0, 0},
                                            {0, ListLevel::kCellHeight}, {0.5f, 1})->node();
    auto* footer = footNode->AddComponent<CrossAdsCellView>();
    // With anchors stretched to the footer, the negative size makes this area 40 units smaller
    // than the footer in each direction.
    footer->crossAds = GameScreens::Rect(scene, footNode, "CrossAds", {0, 0}, {1, 1}, {0, 0}, {-40, -40})->node();
    footNode->SetActive(false);

    list->container = container;
    list->scroller = grid;
    list->rowCellViewTemplate = row;
    list->footerCellViewTemplate = footer;
    list->removeAdsButton = noAds->node();
    // Switched off only after the references above are filled in, so they are ready when OnOpen
    // activates the root and EnsureLoaded uses them.
    root->SetActive(false);
    ui.listLevel = list;
}
