/*
 * Builds the shop's popups in code: the appearance shop, the gift, the two packs and the coin
 * shop, plus the random offer buttons and the Christmas decoration. ShopScreens::Build is the
 * entry; it hands each popup to UIController and hangs the extras on screens that must already
 * exist there. The Build functions share small helpers for frame, cell, grid and tab, fill the
 * public references that the popup classes later work through, and leave their root inactive.
 * Names given to nodes matter where other code finds them by name, and the order of cells decides
 * which item each one sells.
 */
#include "game/shop/ShopScreens.h"

#include <algorithm>
#include <string>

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
#include "game/meta/SpecialEventController.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/SpecialLevels.h"
#include "game/shop/BonusPopup.h"
#include "game/hud/GamePlay.h"
#include "game/hud/GameScreens.h"
#include "game/widgets/OnClick.h"
#include "game/shop/GifPopup.h"
#include "game/shop/ItemArms.h"
#include "game/shop/ItemHandShop.h"
#include "game/shop/ItemSpecialLevel.h"
#include "game/shop/ItemThemeShop.h"
#include "game/menu/MainMenu.h"
#include "game/shop/OptimalChoicePopup.h"
#include "game/shop/ShopCoinPopup.h"
#include "game/shop/ShopPopup.h"
#include "game/screens/UIController.h"
#include "game/shop/UnlockRandomItem.h"
#include "game/results/WinPopup.h"
#include "game/widgets/PriceTag.h"
#include "game/services/Product_ID.h"

using eng::Color;
using eng::Vec2;

namespace {
// Anchors are fractions of the parent with y pointing up, so places below kTop have negative y and
// places above kBottom positive y.
const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
const Color kInk = Color::FromBytes(38, 35, 56);
const Color kGold = Color::FromBytes(255, 204, 64);

// A dimmed screen that eats taps, with a centred panel and its header; returns the panel.
eng::Node* Frame(eng::Scene& scene, eng::Node* popup, const eng::Words& header, Vec2 size, float y = 40) {
    // Created with no size and then stretched by its anchors from corner to corner, so it covers
    // the whole popup whatever the screen's shape.
    eng::Image* dim = GameScreens::ImageAt(scene, popup, "Dim", "", kCentre, {0, 0}, {0, 0});
    auto* r = dim->node()->GetComponent<eng::RectTransform>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    dim->color = Color::FromBytes(38, 35, 56, 170);
    eng::Image* panel = GameScreens::ImageAt(scene, popup, "Panel", "UI/panel", kCentre, {0, y}, size);
    panel->type = eng::ImageType::Sliced;
    // The header follows the panel's width: the shop's 1020 gives a header of 860 and a text box
    // of 720, the gift's 860 gives 700 and 560.
    eng::Image* cap = GameScreens::ImageAt(scene, panel->node(), "Header", "UI/panel_header", kTop, {0, 10},
                                           {size.x - 160, 150});
    cap->type = eng::ImageType::Sliced;
    cap->raycastTarget = false;
    GameScreens::Caption(scene, cap->node(), "HeaderText", header, 64, kCentre, {0, 4}, {size.x - 300, 130});
    return panel->node();
}

eng::Node* Corner(eng::Scene& scene, eng::Node* cell, const std::string& name, const std::string& sprite, Vec2 anchor,
                  Vec2 pos, float size) {
    // A square decoration that lets taps through to the cell's button under it. The node is
    // returned so that the cell can keep it and switch it on or off.
    eng::Image* img = GameScreens::ImageAt(scene, cell, name, sprite, anchor, pos, {size, size});
    img->raycastTarget = false;
    return img->node();
}

// One item cell: background (its look), the picture, the equipped tick and the advert badge.
template <class Cell> Cell* ItemCell(eng::Scene& scene, eng::Node* parent, const std::string& name,
                                     const std::string& picture, Vec2 pos, Vec2 size) {
    // Image, button and cell component sit on one node. Cell can be any component that has the
    // background, button, three sprites, tick and ads members filled in below.
    eng::Image* bg = GameScreens::ImageAt(scene, parent, name, "UI/button_grey", kTop, pos, size);
    bg->type = eng::ImageType::Sliced;
    auto* button = bg->node()->AddComponent<eng::Button>();
    // The equipped cell takes no taps but is the brightest of them, not a greyed one.
    button->disabledColor = Color::White();
    // The picture takes 70 percent of the cell each way, 147 by 147 in a hand cell of 210, and
    // must not catch the taps meant for the button.
    GameScreens::ImageAt(scene, bg->node(), "Picture", picture, kCentre, {0, 4}, {size.x * 0.7f, size.y * 0.7f})
        ->raycastTarget = false;
    auto* cell = bg->node()->AddComponent<Cell>();
    cell->background = bg;
    cell->button = button;
    // The background starts with the same grey sprite as spLock. The cell needs all three to
    // change its look later.
    cell->spLock = eng::SpritePath{"UI/button_grey"};
    cell->spUnlock = eng::SpritePath{"UI/button_blue"};
    cell->spChose = eng::SpritePath{"UI/button_green"};
    cell->tick = Corner(scene, bg->node(), "Tick", "UI/icon_star", {1, 0}, {-30, 30}, 64);
    cell->ads = Corner(scene, bg->node(), "Ads", "UI/icon_ads", {1, 1}, {-28, -28}, 60);
    return cell;
}

Vec2 GridPos(int i, int columns, Vec2 cell, float gap, float top) {
    // Fills rows from the left and centres the columns on x 0. With 4 columns, cells of 210 and a
    // gap of 30 the step is 240, so cell 0 is at x -360 and cell 5, in column 1 of row 1, is at x
    // -120 and 240 below top.
    const int col = i % columns, row = i / columns;
    const float w = cell.x + gap, h = cell.y + gap;
    return {(col - (columns - 1) / 2.0f) * w, top - row * h};
}

eng::Toggle* Tab(eng::Scene& scene, eng::Node* parent, const std::string& name, const eng::Words& caption, float x,
                 eng::ToggleGroup* group) {
    eng::Image* face = GameScreens::ImageAt(scene, parent, name, "UI/button_grey", kTop, {x, -200}, {290, 120});
    face->type = eng::ImageType::Sliced;
    // The orange face lies over the grey one and is the toggle's graphic, so the grey shows when
    // the tab is off. It ignores taps, leaving them to the grey face that carries the toggle.
    eng::Image* on = GameScreens::ImageAt(scene, face->node(), "On", "UI/button_orange", kCentre, {0, 0}, {290, 120});
    on->type = eng::ImageType::Sliced;
    on->raycastTarget = false;
    GameScreens::Caption(scene, face->node(), "Caption", caption, 50, kCentre, {0, 4}, {260, 100});
    auto* t = face->node()->AddComponent<eng::Toggle>();
    t->graphic = on->node();
    t->group = group;
    // All tabs start off; BuildShop turns on the one whose panel is visible.
    t->isOn = false;
    return t;
}

// Builds the appearance shop with its three tabs and all their cells. Unlike the other popups here
// it gets no click handlers for its buttons and tabs, because ShopPopup::EnsureWired adds them on
// the first opening; adding them here too would run each handler twice.
ShopPopup* BuildShop(eng::Scene& scene, eng::Node* canvas) {
    eng::Node* root = GameScreens::FullScreen(scene, canvas, "Shop");
    auto* shop = root->AddComponent<ShopPopup>();
    eng::Node* panel = Frame(scene, root, eng::Tr("shop"), {1020, 1600}, -30);
    shop->container = panel;

    eng::Button* back = GameScreens::IconButton(scene, root, "ShopBackButton", "UI/button_orange", "UI/icon_back", "",
                                                {0, 1}, {100, -100}, {150, 150});
    shop->buttonBack = back;
    eng::Button* noAds = GameScreens::IconButton(scene, root, "ShopRemoveAdsButton", "UI/button_grey", "UI/icon_noads",
                                                 "", {1, 1}, {-100, -100}, {150, 150});
    shop->removeAdsButton = noAds;
    // Shows the price of the same product that the bonus popup's no-ads button carries.
    PriceTag::Attach(noAds->node(), Product_ID::NO_ADS);

    auto* group = panel->AddComponent<eng::ToggleGroup>();
    shop->toggleHand = Tab(scene, panel, "TabHands", eng::Tr("hands"), -310, group);
    shop->ToggleSkins = Tab(scene, panel, "TabArms", eng::Tr("arms"), 0, group);
    shop->ToggleTheme = Tab(scene, panel, "TabThemes", eng::Tr("themes"), 310, group);
    // Must agree with the panels below, where only the hands stay active. The listeners are not
    // wired yet, so this neither calls OnShowHand nor plays the tab sound.
    shop->toggleHand->isOn = true;

    auto tabPanel = [&](const std::string& name) {
        // Stretched across the panel's width and hung from its top edge: it begins 300 down, below
        // the tabs, and is 1240 high, so it ends at 1540 of the panel's 1600.
        return GameScreens::Rect(scene, panel, name, {0, 1}, {1, 1}, {0, -300}, {0, 1240}, {0.5f, 1})->node();
    };
    eng::Node* hands = tabPanel("Hands");
    eng::Node* arms = tabPanel("Arms");
    eng::Node* themes = tabPanel("Themes");
    shop->hand = hands;
    shop->skin = arms;
    shop->theme = themes;
    arms->SetActive(false);
    themes->SetActive(false);

    const Vec2 handCell{210, 210};
    // Pushed in enum order, since ShopPopup::SetUpCells turns the list index back into the
    // HandType. The 16 cells make four rows of four.
    for (int i = 0; i < 16; ++i) {
        auto h = static_cast<HandType>(i);
        auto* c = ItemCell<ItemHandShop>(scene, hands, "HandCell" + std::to_string(i),
                                         GameController::GetSpriteButtonHandType(h), GridPos(i, 4, handCell, 30, -130),
                                         handCell);
        c->handType = h;
        shop->listItemHands.push_back(c);
    }
    const Vec2 armCell{210, 260};
    // Twelve arms in three rows of four, 290 apart because these cells are taller. Here too the
    // place in the list must equal the SkinType.
    for (int i = 0; i < 12; ++i) {
        auto s = static_cast<SkinType>(i);
        auto* c = ItemCell<ItemArms>(scene, arms, "ArmCell" + std::to_string(i), GameController::GetSpriteItemSkin(s),
                                     GridPos(i, 4, armCell, 30, -150), armCell);
        c->skin = s;
        // The pack's two skins: no advert unlocks them.
        if (s == SkinType::Arms7 || s == SkinType::Arms10) {
            eng::Image* badge =
                GameScreens::ImageAt(scene, c->node(), "Bonus", "UI/button_red", {0.5f, 0}, {0, 30}, {150, 56});
            badge->type = eng::ImageType::Sliced;
            badge->raycastTarget = false;
            GameScreens::Caption(scene, badge->node(), "Caption", eng::Tr("pack"), 34, kCentre, {0, 2}, {140, 50}, Color::White(), 3);
            // Set for these two cells only; the others keep an empty bonus reference.
            c->bonus = badge->node();
        }
        shop->listItemSkins.push_back(c);
    }
    const Vec2 themeCell{280, 200};
    // Nine themes in rows of three. Rows are 230 apart, so the last is at -570, clear of the
    // special levels' title at -790.
    for (int i = 0; i < 9; ++i) {
        auto t = static_cast<ThemeType>(i);
        auto* c = ItemCell<ItemThemeShop>(scene, themes, "ThemeCell" + std::to_string(i), GameController::ThemePath(t),
                                          GridPos(i, 3, themeCell, 30, -110), themeCell);
        // ToName may give null for a value without a name; the caption then uses the key built
        // from "none" instead of reading a null pointer.
        const char* n = eng::EnumNames<ThemeType>::ToName(i);
        GameScreens::Caption(scene, c->node(), "Name", eng::Tr("theme_" + eng::KeyNamed(n ? n : "none")), 30, kBottom, {0, 22}, {260, 40}, Color::White(), 3);
        c->themeType = t;
        shop->listItemThemes.push_back(c);
    }
    GameScreens::Caption(scene, themes, "SpecialTitle", eng::Tr("special_levels"), 52, kTop, {0, -790}, {800, 80}, kGold, 4);
    // Every special level has its card, in rows of six under the title (the last row centred).
    const auto& ids = SpecialLevels::Listed();
    constexpr int kSpecialColumns = 6;
    const Vec2 size{140, 140};
    const float pitchX = 158, pitchY = 200;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        const int row = static_cast<int>(i) / kSpecialColumns, col = static_cast<int>(i) % kSpecialColumns;
        // The last row may be short. With 8 levels row 1 holds min(6, 8 - 6) = 2 cards, placed at
        // x -79 and 79, while a full row runs from -395 to 395.
        const int inRow = std::min<int>(kSpecialColumns, static_cast<int>(ids.size()) - row * kSpecialColumns);
        const float x = (static_cast<float>(col) - (static_cast<float>(inRow) - 1) / 2.0f) * pitchX;
        const float y = -900.0f - static_cast<float>(row) * pitchY;
        // Named by level id, not by position as the other cells are, so a card keeps its name when
        // the list of levels changes.
        eng::Image* bg = GameScreens::ImageAt(scene, themes, "SpecialCell" + std::to_string(id),
                                              GameController::GetIconSpecialLevel(id), kTop, {x, y}, size);
        // Put together by hand rather than by ItemCell: the card's own picture is the background,
        // and there are no lock, unlock and chosen sprites.
        auto* button = bg->node()->AddComponent<eng::Button>();
        auto* cell = bg->node()->AddComponent<ItemSpecialLevel>();
        cell->background = bg;
        cell->button = button;
        cell->txtLevel = GameScreens::Caption(scene, bg->node(), "Number", std::to_string(id), 40, kBottom, {0, -28}, {150, 52}, kGold, 4);
        cell->tick = Corner(scene, bg->node(), "Tick", "UI/icon_star", {1, 0}, {-20, 20}, 44);
        cell->ads = Corner(scene, bg->node(), "Ads", "UI/icon_ads", {1, 1}, {-20, -20}, 42);
        // A small green label with the word for play, kept in noPass so the cell can switch it. It
        // lets taps through to the card.
        eng::Image* fresh = GameScreens::ImageAt(scene, bg->node(), "NoPass", "UI/button_green", {0.5f, 0}, {0, 18},
                                                 {110, 40});
        fresh->type = eng::ImageType::Sliced;
        fresh->raycastTarget = false;
        GameScreens::Caption(scene, fresh->node(), "Caption", eng::Tr("play"), 26, kCentre, {0, 2}, {104, 36}, Color::White(), 3);
        cell->noPass = fresh->node();
        // Has to be set here, because ShopPopup::SetUpCells reads it back and passes it to the
        // cell as the level to offer.
        cell->level_Id = id;
        shop->listItemSpecialLevels.push_back(cell);
    }
    // Built hidden; ShopPopup::OnOpen activates this root, and OnExit switches it off again.
    root->SetActive(false);
    return shop;
}

// Builds the gift popup: one item picture over a glowing ring, a button with the advert icon to
// get it, and a text to refuse it. The popup keeps references to the picture and to the refusing
// button.
GifPopup* BuildGift(eng::Scene& scene, eng::Node* canvas) {
    eng::Node* root = GameScreens::FullScreen(scene, canvas, "Gift");
    auto* gift = root->AddComponent<GifPopup>();
    eng::Node* panel = Frame(scene, root, eng::Tr("a_gift"), {860, 940});
    gift->container = panel;
    eng::Image* glow = GameScreens::ImageAt(scene, panel, "Glow", "UI/ring", kCentre, {0, 90}, {440, 440});
    // Ring and picture are for show only and stay out of the way of taps.
    glow->raycastTarget = false;
    eng::Image* icon = GameScreens::ImageAt(scene, panel, "Item", "Shops/ButtonHands/Normal", kCentre, {0, 90}, {320, 320});
    icon->raycastTarget = false;
    gift->_icon = icon;
    eng::Button* get = GameScreens::IconButton(scene, panel, "GiftGetButton", "UI/button_green", "UI/icon_ads", eng::Tr("get_it"),
                                               kBottom, {0, 200}, {480, 170});
    OnClick(get, gift, &GifPopup::OnBuyItem);
    eng::Text* no = GameScreens::Label(scene, panel, "GiftLoseButton", eng::Tr("no_thanks"), 46, kBottom, {0, 70}, {400, 80});
    no->color = Color::FromBytes(110, 118, 144);
    // The refusal is a bare text with a button on the same node, so the text itself has to catch
    // the taps.
    no->raycastTarget = true;
    auto* lose = no->node()->AddComponent<eng::Button>();
    OnClick(lose, gift, &GifPopup::OnExit);
    gift->btnLoseIt = lose;
    root->SetActive(false);
    return gift;
}

eng::Button* PackButton(eng::Scene& scene, eng::Node* panel, const std::string& name, const eng::Words& caption,
                        const std::string& icon, float y) {
    // The icon decides the colour: the advert icon gives a green button, any other icon an orange
    // one. That sets the free coins apart from the packs sold for money.
    return GameScreens::IconButton(scene, panel, name, icon == "UI/icon_ads" ? "UI/button_green" : "UI/button_orange",
                                   icon, caption, kTop, {0, y}, {700, 150});
}

// Builds the coin shop, one button for the free coins and one for each pack, all from a single
// table.
ShopCoinPopup* BuildCoinShop(eng::Scene& scene, eng::Node* canvas) {
    eng::Node* root = GameScreens::FullScreen(scene, canvas, "CoinShop");
    auto* coins = root->AddComponent<ShopCoinPopup>();
    auto* group = root->AddComponent<eng::CanvasGroup>();
    // Starts transparent, as PopupPlaces::FadeIn raises the alpha to 1 when the popup opens. An
    // opaque start would spoil the first fade.
    group->alpha = 0;
    coins->_container = group;
    eng::Node* panel = Frame(scene, root, eng::Tr("coins"), {860, 1240});
    // Each row pairs the tap handler with the popup field that receives the button's node. The
    // popup flies the coins from that node, so a wrong pairing would send them from another
    // button.
    struct Row { const char* name; eng::Words caption; const char* icon; void (ShopCoinPopup::*fn)(); eng::Ref<eng::Node> ShopCoinPopup::*obj; };
    const Row rows[] = {
        {"CoinFreeButton", eng::Tr("fifty_free"), "UI/icon_ads", &ShopCoinPopup::OnClickFreeAds, &ShopCoinPopup::_coinAdsObj},
        {"Coin500Button", "500", "UI/icon_coin", &ShopCoinPopup::Buy500Coins, &ShopCoinPopup::_coin500Obj},
        {"Coin1500Button", "1500", "UI/icon_coin", &ShopCoinPopup::Buy1500Coins, &ShopCoinPopup::_coin1500Obj},
        {"Coin4050Button", "4050", "UI/icon_coin", &ShopCoinPopup::Buy4000Coins, &ShopCoinPopup::_coin4000Obj},
        {"Coin8500Button", "8500", "UI/icon_coin", &ShopCoinPopup::Buy8000Coins, &ShopCoinPopup::_coin8000Obj},
    };
    // The buttons stand 180 apart from -250 to -970, in table order. The count of 5 must follow
    // the table's length.
    for (int i = 0; i < 5; ++i) {
        eng::Button* b = PackButton(scene, panel, rows[i].name, rows[i].caption, rows[i].icon, -250.0f - 180.0f * i);
        OnClick(b, coins, rows[i].fn);
        coins->*(rows[i].obj) = b->node();
        // Row 0 is the free one and has no price. The name "Price" is what
        // ShopCoinPopup::ShowPrices searches for, and the text stays empty until the store
        // supplies one.
        if (i > 0) GameScreens::Caption(scene, b->node(), "Price", "", 40, {1, 0.5f}, {-90, 4}, {150, 70}, kGold, 3);
    }
    eng::Button* close = GameScreens::IconButton(scene, panel, "CoinShopCloseButton", "UI/button_red", "UI/icon_close",
                                                 "", {1, 1}, {-40, -40}, {120, 120});
    // Uses OnClickClose and not OnClose, so that the button is ignored while coins fly.
    OnClick(close, coins, &ShopCoinPopup::OnClickClose);
    root->SetActive(false);
    return coins;
}

// Builds the bonus pack popup, which offers two products: the pack itself and, below it, the
// removal of adverts. Each button carries its own price tag, and the popup keeps both button
// nodes.
BonusPopup* BuildBonus(eng::Scene& scene, eng::Node* canvas) {
    eng::Node* root = GameScreens::FullScreen(scene, canvas, "Bonus");
    auto* bonus = root->AddComponent<BonusPopup>();
    auto* group = root->AddComponent<eng::CanvasGroup>();
    group->alpha = 0;
    bonus->_container = group;
    eng::Node* panel = Frame(scene, root, eng::Tr("bonus_pack"), {880, 1100});
    // Two pictures side by side at x -150 and 150. Their paths are written out here and again in
    // BuildOptimal, so a moved sprite has to be changed in both.
    for (int i = 0; i < 2; ++i)
        GameScreens::ImageAt(scene, panel, "Skin" + std::to_string(i), i == 0 ? "Shops/ItemSkins/7" : "Shops/ItemSkins/10",
                             kTop, {-150.0f + 300.0f * i, -330}, {240, 240})
            ->raycastTarget = false;
    eng::Text* what = GameScreens::Label(scene, panel, "What", eng::Tr("bonus_pack_contents"), 48,
                                         kCentre, {0, -40}, {760, 160});
    what->color = kInk;
    eng::Button* buy = GameScreens::IconButton(scene, panel, "BonusBuyButton", "UI/button_green", "UI/icon_gift", eng::Tr("buy"),
                                               kBottom, {0, 300}, {520, 160});
    OnClick(buy, bonus, &BonusPopup::OnClickBonusPack);
    PriceTag::Attach(buy->node(), Product_ID::BONUS_PACK, {1, 1}, {-90, 0});
    bonus->_btnBuyAllInOne = buy->node();
    eng::Button* noAds = GameScreens::IconButton(scene, panel, "BonusNoAdsButton", "UI/button_grey", "UI/icon_noads",
                                                 eng::Tr("no_ads"), kBottom, {0, 120}, {520, 150});
    OnClick(noAds, bonus, &BonusPopup::OnClickNoAds);
    PriceTag::Attach(noAds->node(), Product_ID::NO_ADS, {1, 1}, {-90, 0});
    bonus->_btnNoAds = noAds->node();
    eng::Button* close = GameScreens::IconButton(scene, panel, "BonusCloseButton", "UI/button_red", "UI/icon_close", "",
                                                 {1, 1}, {-40, -40}, {120, 120});
    OnClick(close, bonus, &BonusPopup::OnClickClose);
    root->SetActive(false);
    return bonus;
}

// Builds the best value popup. It follows the bonus popup's layout on a panel 100 shorter and has
// a single product to buy.
OptimalChoicePopup* BuildOptimal(eng::Scene& scene, eng::Node* canvas) {
    eng::Node* root = GameScreens::FullScreen(scene, canvas, "OptimalChoice");
    auto* offer = root->AddComponent<OptimalChoicePopup>();
    auto* group = root->AddComponent<eng::CanvasGroup>();
    group->alpha = 0;
    offer->_container = group;
    eng::Node* panel = Frame(scene, root, eng::Tr("best_value"), {880, 1000});
    for (int i = 0; i < 2; ++i)
        GameScreens::ImageAt(scene, panel, "Skin" + std::to_string(i), i == 0 ? "Shops/ItemSkins/7" : "Shops/ItemSkins/10",
                             kTop, {-150.0f + 300.0f * i, -330}, {240, 240})
            ->raycastTarget = false;
    eng::Text* what = GameScreens::Label(scene, panel, "What", eng::Tr("optimal_pack_contents"), 48,
                                         kCentre, {0, -60}, {760, 160});
    what->color = kInk;
    eng::Button* buy = GameScreens::IconButton(scene, panel, "OptimalBuyButton", "UI/button_green", "UI/icon_gift",
                                               eng::Tr("buy"), kBottom, {0, 140}, {520, 160});
    OnClick(buy, offer, &OptimalChoicePopup::OnClickBuyOptimalChoice);
    // The tag's product must match what OnClickBuyOptimalChoice buys, since the two are set
    // separately.
    PriceTag::Attach(buy->node(), Product_ID::OPTIMAL_CHOICE_PACK, {1, 1}, {-90, 0});
    eng::Button* close = GameScreens::IconButton(scene, panel, "OptimalCloseButton", "UI/button_red", "UI/icon_close",
                                                 "", {1, 1}, {-40, -40}, {120, 120});
    OnClick(close, offer, &OptimalChoicePopup::OnClose);
    root->SetActive(false);
    return offer;
}

// A random skin offer: a round button with the offered skin in it and the advert badge.
UnlockRandomItem* RandomOffer(eng::Scene& scene, eng::Node* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                              float size = 170) {
    eng::Button* b = GameScreens::IconButton(scene, parent, name, "UI/button_orange", "Shops/ButtonHands/Normal", "",
                                             anchor, pos, {size, size});
    auto* offer = b->node()->AddComponent<UnlockRandomItem>();
    // The picture is the button's child called "Icon". If there is none, _icon stays empty and the
    // button is still built.
    if (eng::Node* icon = b->node()->Find("Icon")) offer->_icon = icon->GetComponent<eng::Image>();
    GameScreens::ImageAt(scene, b->node(), "Ads", "UI/icon_ads", {1, 1}, {-18, -18}, {64, 64})->raycastTarget = false;
    OnClick(b, offer, &UnlockRandomItem::OnItemClick);
    // Starts hidden; the caller stores the returned offer in the screen that owns it.
    b->node()->SetActive(false);
    return offer;
}
// The Christmas look: snow over the title screen and the holiday music, switched by the
// equipped theme (SpecialEventController listens for the theme change).
void BuildChristmas(eng::Scene& scene, UIController& ui) {
    auto* events = scene.CreateNode("SpecialEvents")->AddComponent<SpecialEventController>();
    // Both lists hold menu, select and play music in that order, so a group keeps its index when
    // the look changes. The normal groups have two tracks each, the Christmas ones one.
    events->_normalSound = {{"Music/menu_1", "Music/menu_2"}, {"Music/select_1", "Music/select_2"},
                            {"Music/play_1", "Music/play_2"}};
    events->_christmasSound = {{"Music/xmas_menu"}, {"Music/xmas_select"}, {"Music/xmas_play"}};
    MainMenu* menu = ui.mainMenu.Get();
    // The music is set up even without a title screen; only the snow needs one to hang from.
    if (!menu) return;
    eng::Node* snow = GameScreens::FullScreen(scene, menu->node(), "ChristmasDeco");
    const float xs[] = {-430, -300, -170, -40, 90, 220, 350, 460, -380, -120, 160, 410, -250, 30, 300};
    const float ys[] = {820, 700, 880, 760, 840, 690, 860, 740, 480, 560, 520, 420, 250, 330, 200};
    // Both coordinate tables must have at least 15 entries. The size repeats every four flakes: i
    // = 0, 1, 2, 3 give 34, 64, 54 and 44.
    for (int i = 0; i < 15; ++i) {
        const float size = 34.0f + static_cast<float>((i * 7) % 4) * 10.0f;
        eng::Image* flake =
            GameScreens::ImageAt(scene, snow, "Snow" + std::to_string(i), "UI/spark", kCentre, {xs[i], ys[i]}, {size, size});
        // The flakes lie over the title screen, whose buttons must still get the taps.
        flake->raycastTarget = false;
    }
    snow->SetActive(false);
    // The controller switches the snow through this list, so a node left out of it would stay
    // hidden.
    events->_objChristmas.push_back(snow);
}
}  // namespace

// Call this after the title screen, the HUD and the win popup are set in ui. For each one missing,
// its snow or its offer button is left out without any error.
void ShopScreens::Build(eng::Scene& scene, UIController& ui) {
    eng::Canvas* shopCanvas = eng::Canvas::Create(scene, "ShopCanvas", 22);
    ui.shopPopup = BuildShop(scene, shopCanvas->node());
    ui.gifPopup = BuildGift(scene, shopCanvas->node());
    eng::Canvas* packs = eng::Canvas::Create(scene, "PackCanvas", 24);
    ui.bonusPopup = BuildBonus(scene, packs->node());
    ui.optimalChoicePopup = BuildOptimal(scene, packs->node());
    ui.shopCoinPopup = BuildCoinShop(scene, packs->node());
    // The HUD's at the right of the top bar's second row, the win popup's in its panel's corner.
    if (GamePlay* hud = ui.gamePlay.Get())
        if (eng::Node* top = hud->top.Get())
            hud->_unlockRandomItem = RandomOffer(scene, top, "RandomItemButton", {1, 1}, {-90, GamePlay::kSecondRowY},
                                                   GamePlay::kSecondRowSize);
    // Relies on the win popup having a child named "Panel". This offer keeps RandomOffer's default
    // size of 170, while the HUD's takes its size and height from GamePlay.
    if (WinPopup* win = ui.winPopup.Get())
        if (eng::Node* panel = win->node()->Find("Panel"))
            win->_unlockRandomItem = RandomOffer(scene, panel, "WinRandomItemButton", {1, 1}, {-60, -60});
    BuildChristmas(scene, ui);
}
