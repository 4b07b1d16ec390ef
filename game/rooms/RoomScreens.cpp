/*
 * Builds the room popup and the room shop entirely in code, each on its own canvas, from one
 * catalogue load. The builders create nodes, attach components, wire clicks and toggles, and
 * record each cell in the lists the popup and the shop work from. Build then links the shop to the
 * popup and has both read their data, which must come after the cells exist. Both screens are left
 * inactive and transparent, so opening them has to undo both. The main menu and win popup should
 * already be in the UIController, because their buttons receive the room badges.
 */
#include "game/rooms/RoomScreens.h"

#include "game/widgets/NativeAdHolder.h"

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/rooms/RoomBadgeWatch.h"
#include "game/rooms/RoomCatalogue.h"
#include "game/rooms/RoomCellView.h"
#include "game/rooms/RoomGroupCellView.h"
#include "game/rooms/RoomPopup.h"
#include "game/rooms/RoomRules.h"
#include "game/rooms/RoomShopPopup.h"
#include "game/rooms/ShopEventListener.h"
#include "game/rooms/ShopItem.h"
#include "game/widgets/BannerInset.h"
#include "game/hud/GameScreens.h"
#include "game/menu/MainMenu.h"
#include "game/widgets/OnClick.h"
#include "game/screens/UIController.h"
#include "game/results/WinPopup.h"
#include "game/widgets/PriceTag.h"
#include "game/services/Product_ID.h"

using eng::Color;
using eng::Vec2;

namespace {
// Anchors are fractions of the parent with y growing upward, so offsets from kTop are negative to
// move down and offsets from kBottom are positive to move up.
const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
const Color kInk = Color::FromBytes(38, 35, 56);
const Color kCream = Color::FromBytes(255, 243, 214);
// Canvas orders: over the win popup (20) and under the shop (22), the packs (24),
// the coin counter (26) and the fade (30); the room shop sits over the room.
constexpr int kRoomCanvas = 21, kRoomShopCanvas = 23;
// The native ad's position is derived from this as well as the panel's, so a taller panel pushes
// the ad up with it.
constexpr float kPanelHeight = 440;

// A label in white with an ink outline, readable over coloured plates. Small captions pass a
// thinner outline than the default 4, as the price plates do with 3.
eng::Text* Caption(eng::Scene& scene, eng::Node* parent, const std::string& name, const eng::Words& text, int size,
                   Vec2 anchor, Vec2 pos, Vec2 box, float outline = 4) {
    eng::Text* t = GameScreens::Label(scene, parent, name, text, size, anchor, pos, box);
    t->color = Color::White();
    t->outlineColor = kInk;
    t->outlineWidth = outline;
    return t;
}

// A square picture that ignores touches, so a tap on it still reaches the button underneath. The
// node is returned rather than the image because callers keep it as something to show or hide.
eng::Node* Mark(eng::Scene& scene, eng::Node* parent, const std::string& name, const std::string& sprite, Vec2 anchor,
                Vec2 pos, float size) {
    eng::Image* img = GameScreens::ImageAt(scene, parent, name, sprite, anchor, pos, {size, size});
    img->raycastTarget = false;
    img->preserveAspect = true;
    return img->node();
}

// Makes one furniture cell: the background is the button, and the catalogue entry is copied field
// by field into the RoomCellView. The marks are created but none is hidden here, so a cell has no
// meaningful look until its state has been applied.
RoomCellView* BuildCell(eng::Scene& scene, eng::Node* parent, const RoomCatalogue::Cell& c, Vec2 pos) {
    const Vec2 size{228, 228};
    eng::Image* bg = GameScreens::ImageAt(scene, parent, "Cell_" + std::to_string(c.id), "UI/button_grey", kTop, pos, size);
    bg->type = eng::ImageType::Sliced;
    auto* button = bg->node()->AddComponent<eng::Button>();
    eng::Image* pic = GameScreens::ImageAt(scene, bg->node(), "Picture", c.icon, kCentre, {0, 8}, {176, 176});
    pic->raycastTarget = false;
    pic->preserveAspect = true;
    auto* cell = bg->node()->AddComponent<RoomCellView>();
    cell->CellID = c.id;
    cell->RoomID = c.room;
    cell->IsDefault = c.isDefault;
    cell->UnlockType = c.unlock;
    cell->Group = c.group;
    cell->image = bg;
    cell->lockSprite = eng::SpritePath{"UI/button_grey"};
    cell->unlockSprite = eng::SpritePath{"UI/button_blue"};
    cell->currentSprite = eng::SpritePath{"UI/button_green"};
    cell->lockObj = Mark(scene, bg->node(), "Lock", "UI/icon_lock", {0, 1}, {34, -34}, 58);
    cell->currentObj = Mark(scene, bg->node(), "Current", "UI/icon_tick", {1, 0}, {-34, 36}, 66);
    // The video and gift marks share the top right corner and would overlap if shown together; the
    // lock and the tick have corners of their own.
    cell->videoObj = Mark(scene, bg->node(), "Video", "UI/icon_ads", {1, 1}, {-32, -32}, 62);
    cell->bonusObj = Mark(scene, bg->node(), "Bonus", "UI/icon_gift", {1, 1}, {-34, -34}, 66);
    // The price plate: a coin and "200" along the cell's foot.
    eng::Image* price = GameScreens::ImageAt(scene, bg->node(), "Coin", "UI/panel_header", kBottom, {0, 26}, {168, 62});
    price->type = eng::ImageType::Sliced;
    price->raycastTarget = false;
    Mark(scene, price->node(), "Icon", "UI/icon_coin", {0, 0.5f}, {30, 2}, 46);
    // The text comes from the shared price constant and not from the catalogue, so the same 200
    // stands on each room cell.
    Caption(scene, price->node(), "Price", std::to_string(RoomRules::kItemPrice), 40, kCentre, {18, 3}, {110, 56}, 3);
    cell->coinObj = price->node();
    OnClick(button, cell, &RoomCellView::OnCellClick);
    return cell;
}

// One room's panel: its slot-kind toggles in a row, and under them the cells of the
// kind that is on.
eng::Node* BuildRoomTab(eng::Scene& scene, eng::Node* panel, int room, const RoomCatalogue& cat, RoomPopup& popup) {
    // Adds to the popup's lists as well as returning the tab, so it must run once per room. A room
    // without groups gives an empty tab.
    eng::Node* tab = GameScreens::FullScreen(scene, panel, "Room" + std::to_string(room) + "Tab");
    auto* group = tab->AddComponent<eng::ToggleGroup>();
    const std::vector<RoomGroup> groups = cat.GroupsOf(room);
    const int n = static_cast<int>(groups.size());
    // Toggles are 132 apart until the row would pass 980: seven groups still get 132, eight get
    // 980 / 8 = 122.5. The test on n avoids dividing by zero.
    const float step = n > 0 ? std::min(132.0f, 980.0f / static_cast<float>(n)) : 132;
    eng::Ref<RoomPopup> ref(&popup);
    for (int g = 0; g < n; ++g) {
        const char* name = eng::EnumNames<RoomGroup>::ToName(static_cast<int>(groups[static_cast<size_t>(g)]));
        const std::string gname = name ? name : "Group";
        std::string icon;
        // Picks the toggle's picture: the group's first cell serves until a default cell is found,
        // which replaces it and ends the search. A group with no default keeps its first cell's
        // icon.
        for (const auto& c : cat.cells)
            if (c.room == room && c.group == groups[static_cast<size_t>(g)] && (icon.empty() || c.isDefault)) {
                icon = c.icon;
                if (c.isDefault) break;
            }
        // Centres the row on the tab: three toggles at step 132 stand at -132, 0 and 132, four at
        // -198, -66, 66 and 198.
        const float x = (static_cast<float>(g) - (n - 1) / 2.0f) * step;
        eng::Image* face = GameScreens::ImageAt(scene, tab, "Group_" + gname, "UI/button_grey", kTop, {x, -84},
                                                {step - 14, step - 14});
        face->type = eng::ImageType::Sliced;
        eng::Image* on = GameScreens::ImageAt(scene, face->node(), "On", "UI/button_orange", kCentre, {0, 0},
                                              {step - 14, step - 14});
        on->type = eng::ImageType::Sliced;
        on->raycastTarget = false;
        Mark(scene, face->node(), "Icon", icon, kCentre, {0, 4}, step - 44);
        auto* toggle = face->node()->AddComponent<eng::Toggle>();
        toggle->group = group;
        // The first group starts selected. This is set before the listener is added below, so the
        // popup gets no toggle call while it is still half built.
        toggle->isOn = g == 0;
        toggle->graphic = on->node();
        auto* view = face->node()->AddComponent<RoomGroupCellView>();
        view->toggle = toggle;
        view->toggleOnObj = on->node();
        // The panels of a room's groups cover the same area and place their cells at the same
        // height, so they overlap unless just one is shown at a time.
        eng::Node* cells = GameScreens::FullScreen(scene, tab, "Panel_" + gname);
        view->tab = cells;
        int i = 0, count = 0;
        // The total is needed before the first cell is placed, since the centring below depends on
        // it.
        for (const auto& c : cat.cells)
            if (c.room == room && c.group == groups[static_cast<size_t>(g)]) ++count;
        for (const auto& c : cat.cells) {
            if (c.room != room || c.group != groups[static_cast<size_t>(g)]) continue;
            // 246 is the 228 cell plus a gap of 18. Four cells stand at -369, -123, 123 and 369
            // and span 966 of the panel's 1060.
            const float cx = (static_cast<float>(i++) - (count - 1) / 2.0f) * 246;
            RoomCellView* cell = BuildCell(scene, cells, c, {cx, -282});
            // Each cell goes into two lists: its own group's, and the popup's flat one that runs
            // across the three rooms.
            view->RoomCells.push_back(cell);
            popup.roomsCellView.push_back(cell);
        }
        popup.roomGroups.push_back(view);
        // The listener holds a Ref and checks it on each call, so a toggle that changes after the
        // popup is gone does nothing.
        toggle->onValueChanged.AddListener([ref](bool on) {
            if (auto* p = ref.Get()) p->OnToggleChange(on);
        });
    }
    return tab;
}

// The plate starts hidden; the popup keeps the node to show it when the player turns to a room
// that is still closed.
eng::Node* LockedNote(eng::Scene& scene, eng::Node* root, const std::string& name, const eng::Words& text) {
    eng::Image* plate = GameScreens::ImageAt(scene, root, name, "UI/panel", kCentre, {0, 320}, {820, 400});
    plate->type = eng::ImageType::Sliced;
    Mark(scene, plate->node(), "Lock", "UI/icon_lock", kTop, {0, -110}, 140);
    eng::Text* t = GameScreens::Label(scene, plate->node(), "Text", text, 56, kCentre, {0, -60}, {740, 170});
    t->color = kInk;
    plate->node()->SetActive(false);
    return plate->node();
}

// Passes a missing button through as null, leaving the popup's badge reference empty, so code that
// shows a badge must allow for that. The badge ignores touches so that it does not block the
// corner of the button it sits on.
eng::Node* Badge(eng::Scene& scene, eng::Node* button) {
    if (!button) return nullptr;
    eng::Image* b = GameScreens::ImageAt(scene, button, "RoomBadge", "UI/notify_badge", {1, 1}, {-20, -20}, {64, 64});
    b->raycastTarget = false;
    b->node()->SetActive(false);
    return b->node();
}

RoomPopup* BuildPopup(eng::Scene& scene, UIController& ui, const RoomCatalogue& cat) {
    eng::Canvas* canvas = eng::Canvas::Create(scene, "RoomCanvas", kRoomCanvas);
    eng::Node* root = GameScreens::FullScreen(scene, canvas->node(), "Room");
    root->AddComponent<BannerInset>();
    auto* popup = root->AddComponent<RoomPopup>();
    auto* group = root->AddComponent<eng::CanvasGroup>();
    popup->_container = group;
    // Created in the scene itself and not under the popup's root, so switching the root off does
    // not hide what hangs here; a loaded room has to be removed separately.
    popup->roomParent = scene.CreateNode("RoomParent");

    eng::Button* close = GameScreens::IconButton(scene, root, "RoomCloseButton", "UI/button_orange", "UI/icon_back", "",
                                                 {0, 1}, {100, -100}, {150, 150});
    OnClick(close, popup, &RoomPopup::OnClickClose);
    eng::Button* shop = GameScreens::IconButton(scene, root, "RoomShopButton", "UI/button_blue", "UI/icon_shop", "",
                                                {0, 1}, {100, -280}, {150, 150});
    OnClick(shop, popup, &RoomPopup::ClickShop);
    eng::Image* plate = GameScreens::ImageAt(scene, root, "RoomTitle", "UI/panel_header", kTop, {40, -250}, {460, 124});
    plate->type = eng::ImageType::Sliced;
    plate->raycastTarget = false;
    // Room 1 matches the popup's initial RoomOpenID; the text is only a starting value and has to
    // follow each room change.
    popup->roomTittleText = Caption(scene, plate->node(), "TitleText", eng::Tr(RoomPopup::Title(1)), 62, kCentre, {0, 4},
                                    {400, 120});
    eng::Button* left = GameScreens::IconButton(scene, root, "RoomLeftButton", "UI/button_green", "UI/icon_back", "",
                                                {0, 0.5f}, {86, 250}, {130, 150});
    OnClick(left, popup, &RoomPopup::OnLeftButtonClick);
    eng::Button* right = GameScreens::IconButton(scene, root, "RoomRightButton", "UI/button_green", "UI/icon_next", "",
                                                 {1, 0.5f}, {-86, 250}, {130, 150});
    OnClick(right, popup, &RoomPopup::OnRightButtonClick);
    popup->leftButton = left->node();
    popup->rightButton = right->node();
    // The levels are part of the string keys and repeat RoomRules::OpenLevel for rooms 2 and 3.
    // Changing a threshold there means changing these notes too.
    popup->unlockLv30 = LockedNote(scene, root, "RoomUnlockLv30", eng::Tr("reach_level_30_bathroom"));
    popup->unlockLv60 = LockedNote(scene, root, "RoomUnlockLv60", eng::Tr("reach_level_60_bedroom"));

    eng::Image* panel = GameScreens::ImageAt(scene, root, "RoomPanel", "UI/panel", kBottom, {0, kPanelHeight / 2 + 10},
                                             {1060, kPanelHeight});
    panel->type = eng::ImageType::Sliced;
    // One call per room, in order, so the popup's cell and group lists run room 1, 2, 3.
    // RoomRules::kRoomCount is not consulted, so a further room needs its own call and tab field.
    popup->room1Tab = BuildRoomTab(scene, panel->node(), 1, cat, *popup);
    popup->room2Tab = BuildRoomTab(scene, panel->node(), 2, cat, *popup);
    popup->room3Tab = BuildRoomTab(scene, panel->node(), 3, cat, *popup);
    popup->nativeAd = NativeAdHolder::Attach(
        GameScreens::Rect(scene, root, "NativeAd", kBottom, kBottom, {0, kPanelHeight + 110}, {900, 160})->node());

    // The badges live inside other screens' buttons, found by node name, so renaming RoomButton or
    // WinRoomButton there silently loses the badge. A screen that is absent is skipped.
    if (MainMenu* m = ui.mainMenu.Get()) popup->btnNotification = Badge(scene, m->node()->FindDeep("RoomButton"));
    if (WinPopup* w = ui.winPopup.Get()) popup->btnNotificationWinPopup = Badge(scene, w->node()->FindDeep("WinRoomButton"));
    // Placed on the canvas node and not on the root, because the root is switched off a few lines
    // below and the watch is meant to outlast that.
    auto* watch = canvas->node()->AddComponent<RoomBadgeWatch>();
    watch->popup = popup;
    group->alpha = 0;
    root->SetActive(false);
    return popup;
}

// Builds the rides shop with the same closed start as the popup. Its canvas order of 23 puts it
// over the room's 21.
RoomShopPopup* BuildShop(eng::Scene& scene, const RoomCatalogue& cat) {
    eng::Canvas* canvas = eng::Canvas::Create(scene, "RoomShopCanvas", kRoomShopCanvas);
    eng::Node* root = GameScreens::FullScreen(scene, canvas->node(), "RoomShop");
    auto* shop = root->AddComponent<RoomShopPopup>();
    shop->_container = root->AddComponent<eng::CanvasGroup>();
    eng::Node* panel = GameScreens::PopupFrame(scene, root, eng::Tr("rides"), {1000, 1500});
    eng::Button* close = GameScreens::IconButton(scene, panel, "RoomShopCloseButton", "UI/button_red", "UI/icon_close",
                                                 "", {1, 1}, {-30, -30}, {130, 130});
    OnClick(close, shop, &RoomShopPopup::OnClose);
    // A child of the root and not of the panel, so its offset counts from the corner of the screen
    // rather than the frame.
    eng::Button* noAds = GameScreens::IconButton(scene, root, "RoomShopRemoveAdsButton", "UI/button_grey",
                                                 "UI/icon_noads", "", {1, 1}, {-100, -100}, {150, 150});
    OnClick(noAds, shop, &RoomShopPopup::OnClickRemoveADS);
    PriceTag::Attach(noAds->node(), Product_ID::NO_ADS);
    shop->_removeAdsButton = noAds;

    // The one tab: vehicles (pets and balls have no cells yet).
    eng::Image* tabFace = GameScreens::ImageAt(scene, panel, "VehicleToggle", "UI/button_orange", kTop, {0, -190}, {320, 110});
    tabFace->type = eng::ImageType::Sliced;
    Caption(scene, tabFace->node(), "Caption", eng::Tr("vehicles"), 48, kCentre, {0, 4}, {290, 96});
    auto* toggle = tabFace->node()->AddComponent<eng::Toggle>();
    toggle->isOn = true;
    shop->_vehicleToggle = toggle;
    eng::Ref<RoomShopPopup> ref(shop);
    // Added after isOn is set, and guarded by a Ref, for the same reasons as the room toggles.
    toggle->onValueChanged.AddListener([ref](bool on) {
        if (auto* s = ref.Get()) s->OnToggleChange(on);
    });

    // The preview: the character on the equipped ride.
    eng::Image* stage = GameScreens::ImageAt(scene, panel, "VehiclePreview", "UI/button_blue", kTop, {0, -470}, {520, 400});
    stage->type = eng::ImageType::Sliced;
    stage->raycastTarget = false;
    eng::Node* figure = GameScreens::Rect(scene, stage->node(), "Figure", {0.5f, 0}, {0.5f, 0}, {0, 40}, {300, 340})->node();
    auto* sk = figure->AddComponent<eng::SkeletonGraphic>();
    sk->skeletonData = eng::SkeletonPath{"Skeletons/figure"};
    sk->initialAnimation = "idle";
    // Keeps the figure moving when the game's time scale is zero.
    sk->unscaledTime = true;
    auto* preview = stage->node()->AddComponent<ShopEventListener>();
    preview->_skeletonGraphic = sk;
    shop->_vehiclePreview = stage->node();

    eng::Node* tab = GameScreens::FullScreen(scene, panel, "VehicleTab");
    shop->_vehivleTab = tab;
    for (size_t i = 0; i < cat.vehicles.size(); ++i) {
        const ShopData& d = cat.vehicles[i];
        const char* vname = eng::EnumNames<VehicleType>::ToName(static_cast<int>(d.VehicleID));
        // Two columns, filled left to right: index 3 gives x = 0.5 * 420 = 210 and y = -780 - 330
        // = -1110. With cards of 390 by 300 this leaves gaps of 30 both ways.
        const float x = (static_cast<float>(i % 2) - 0.5f) * 420, y = -780.0f - static_cast<float>(i / 2) * 330;
        // The fallback matters because a std::string must not be built from a null name.
        eng::Image* bg = GameScreens::ImageAt(scene, tab, std::string("Vehicle_") + (vname ? vname : "?"), "UI/button_grey",
                                              kTop, {x, y}, {390, 300});
        bg->type = eng::ImageType::Sliced;
        auto* button = bg->node()->AddComponent<eng::Button>();
        Mark(scene, bg->node(), "Picture", d.Icon, kCentre, {0, 22}, 200);
        Caption(scene, bg->node(), "Name", eng::Tr(eng::KeyNamed(d.Name)), 40, kBottom, {0, 34}, {340, 56}, 3);
        auto* item = bg->node()->AddComponent<ShopItem>();
        item->Data = d;
        item->_image = bg;
        item->_spriteLock = eng::SpritePath{"UI/button_grey"};
        item->_spriteActive = eng::SpritePath{"UI/button_blue"};
        item->_spriteUse = eng::SpritePath{"UI/button_green"};
        // The tick, ads and gift marks take exactly the same spot, so at most one of them should
        // be visible on a card.
        item->_tickIcon = Mark(scene, bg->node(), "Tick", "UI/icon_tick", {1, 1}, {-36, -36}, 64);
        item->_adsIcon = Mark(scene, bg->node(), "Ads", "UI/icon_ads", {1, 1}, {-36, -36}, 64);
        item->_bonusIcon = Mark(scene, bg->node(), "Bonus", "UI/icon_gift", {1, 1}, {-36, -36}, 68);
        eng::Image* price = GameScreens::ImageAt(scene, bg->node(), "Coin", "UI/panel_header", {0, 1}, {100, -34}, {170, 58});
        price->type = eng::ImageType::Sliced;
        price->raycastTarget = false;
        Mark(scene, price->node(), "Icon", "UI/icon_coin", {0, 0.5f}, {28, 2}, 44);
        // Unlike the room cells, each vehicle shows its own price from the catalogue.
        Caption(scene, price->node(), "Price", std::to_string(d.Price), 38, kCentre, {18, 3}, {110, 52}, 3);
        item->_coinIcon = price->node();
        OnClick(button, item, &ShopItem::OnItemClick);
        shop->ShopVehicleItems.push_back(item);
    }
    shop->_container->alpha = 0;
    root->SetActive(false);
    return shop;
}
}  // namespace

RoomScreens::Built RoomScreens::Build(eng::Scene& scene, UIController& ui) {
    // The catalogue is a local that ends with this call, so nothing built here may keep a
    // reference or pointer into it.
    const RoomCatalogue cat = RoomCatalogue::Load();
    Built out;
    out.shop = BuildShop(scene, cat);
    out.popup = BuildPopup(scene, ui, cat);
    out.popup->roomShop = out.shop;
    // The sets and the rides are read once, as the interface starts.
    out.shop->InitData();
    out.popup->InitializeData();
    return out;
}
