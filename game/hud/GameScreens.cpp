/*
 * Builds the in-level HUD node by node and supplies the layout helpers it is built from. BuildHud
 * creates the top bar, the bottom bar and the toast, wires each button's click to a GamePlay
 * method, and stores the nodes and buttons in the GamePlay it is given, which works on them
 * afterwards. The helpers stack: Rect makes and places a node, ImageAt and Label add one component
 * to it, and IconButton, Caption and PopupFrame combine those. Positions are offsets from an
 * anchor with y pointing up, so anything hung from the top edge has a negative y.
 */
#include "game/hud/GameScreens.h"

#include "engine/ui/UiBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/GamePlay.h"
#include "game/widgets/OnClick.h"
#include "game/widgets/PriceTag.h"
#include "game/services/Product_ID.h"

using eng::Color;
using eng::Vec2;

namespace {
// Anchor points as fractions of the parent, with (0, 0) at the bottom left. Passed to ImageAt or
// Label, one of these pins both anchor corners to the same point.
const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
const Color kInk = Color::FromBytes(38, 35, 56);
const Color kCream = Color::FromBytes(255, 243, 214);
// The end caps of "UI/panel_header" (its nine-slice border), which hold its rivets.
constexpr float kHeaderCap = 60;

// A round badge in a button's corner: either a counter ("x3") or the advert mark.
eng::Text* CounterBadge(eng::Scene& scene, eng::Node* button, const std::string& name) {
    // The badge is centred 18 units in from the button's top right corner, so at 86 x 64 it sticks
    // out 25 to the right and 14 above. Its raycastTarget is off so that the plate doesn't take
    // taps meant for the button. The returned Text is the count itself, a child of the plate.
    eng::Image* badge = GameScreens::ImageAt(scene, button, name, "UI/button_red", {1, 1}, {-18, -18}, {86, 64});
    badge->type = eng::ImageType::Sliced;
    badge->raycastTarget = false;
    eng::Text* t = GameScreens::Label(scene, badge->node(), "Count", "x1", 36, kCentre, {0, 2}, {86, 64});
    t->color = Color::White();
    return t;
}

// Uses the same corner offset as CounterBadge, so on a button that has both, the two overlap
// whenever both are active.
eng::Node* AdsBadge(eng::Scene& scene, eng::Node* button, const std::string& name) {
    eng::Image* ads = GameScreens::ImageAt(scene, button, name, "UI/icon_ads", {1, 1}, {-18, -18}, {70, 70});
    ads->raycastTarget = false;
    return ads->node();
}

// Every node is created from scratch and the hud's fields are overwritten as it goes. The bars
// hang under the hud's own node, while the toast goes under toastRoot and so doesn't depend on the
// hud's node being active.
void BuildHudInto(eng::Scene& scene, GamePlay* hud, eng::Node* toastRoot) {
    eng::Node* root = hud->node();
    // Top bar, in two rows that the level is framed under: home, the level number and
    // remove ads; then the shop, the level's title and the random offer (added with the
    // shop's screens). Nothing stands in the band the level is framed in, so no button
    // ever sits on a peg.
    eng::RectTransform* top = GameScreens::Rect(scene, root, "Top", {0, 1}, {1, 1}, {0, 0}, {0, GamePlay::kTopBarHeight},
                                                {0.5f, 1});
    // The plate's centre is 100 below the top and it is 132 high, so it ends at 166. The second
    // row, 130 high around 232, runs from 167 to 297 and just fits the 300 of the bar. Changing
    // any of these numbers means checking the others.
    eng::Image* plate = GameScreens::ImageAt(scene, top->node(), "Plate", "UI/panel_header", kTop, {0, -100}, {620, 132});
    plate->type = eng::ImageType::Sliced;
    plate->raycastTarget = false;
    eng::Text* level = GameScreens::Label(scene, plate->node(), "LevelText", eng::Tr("level_n", {"1"}), 66, kCentre, {0, 4}, {600, 120});
    // mayShow names string keys this label can be given later, besides the one it is built with. A
    // new key shown here belongs in the list too.
    level->mayShow = {"special_level_n"};
    level->color = Color::White();
    level->outlineColor = kInk;
    level->outlineWidth = 4;
    eng::Text* title = GameScreens::Label(scene, top->node(), "TitleText", "", 50, kTop, {0, GamePlay::kSecondRowY},
                                          {0, 100});
    // Between the second row's buttons; RefreshButtons narrows it further on a special level.
    auto* titleRect = title->node()->GetComponent<eng::RectTransform>();
    // Stretching the anchors across the bar turns sizeDelta.x into an amount added to the bar's
    // width, which is why the label was built with width 0. On a 1080 wide canvas the title gets
    // 1080 - 2 * 180 = 720 units, starting 25 to the right of the shop button, which ends at 155.
    titleRect->anchorMin.x = 0;
    titleRect->anchorMax.x = 1;
    titleRect->sizeDelta.x = -2 * GamePlay::kTitleInset;
    // The level titles of every level that ships, and the line past the last one.
    for (const std::string& k : eng::StringTable::KeysOf(eng::StringTable::kReference))
        if (k.rfind("title_", 0) == 0) title->mayShow.push_back(k);
    title->mayShow.push_back("more_levels_on_the_way");
    title->color = kInk;
    title->outlineColor = kCream;
    title->outlineWidth = 5;
    hud->top = top->node();
    // Top corners: back to level select with the shop under it, remove ads on the right; the way back to
    // the numbered level beside the shop.
    eng::Button* select = GameScreens::IconButton(scene, top->node(), "SelectLevelButton", "UI/button_orange",
                                                  "UI/icon_home", "", {0, 1}, {100, -100}, {150, 150});
    // The handler is a GamePlay method bound to this hud, so the button and the hud it drives must
    // be built together.
    OnClick(select, hud, &GamePlay::OnClickSelectLevel);
    hud->selectLevelButton = select;
    eng::Button* shop = GameScreens::IconButton(scene, top->node(), "ShopButton", "UI/button_blue", "UI/icon_shop", "",
                                                {0, 1}, {90, GamePlay::kSecondRowY},
                                                {GamePlay::kSecondRowSize, GamePlay::kSecondRowSize});
    OnClick(shop, hud, &GamePlay::OnClickShop);
    hud->shopButton = shop;
    eng::Button* noAds = GameScreens::IconButton(scene, top->node(), "RemoveAdsButton", "UI/button_grey",
                                                 "UI/icon_noads", "", {1, 1}, {-100, -100}, {150, 150});
    OnClick(noAds, hud, &GamePlay::OnRemoveAds);
    // Inside the button's foot: the random offer's button (and its advert badge) stands
    // right under it in the second row and hid a tag hung below.
    PriceTag::Attach(noAds->node(), Product_ID::NO_ADS, {0.5f, 0}, {0, 44});
    hud->removeAdsButton = noAds->node();
    eng::Button* normal = GameScreens::IconButton(scene, top->node(), "NormalLevelButton", "UI/button_green",
                                                  "UI/icon_back", "", {0, 1}, {235, GamePlay::kSecondRowY},
                                                  {GamePlay::kSecondRowSize, GamePlay::kSecondRowSize});
    OnClick(normal, hud, &GamePlay::OnClickNormalLevel);
    hud->normalLevelButton = normal;
    // Hidden at first because the title is built with the smaller inset: this button covers x from
    // 170 to 300, and the title's box starts at 180. Showing it needs the title moved in to
    // kSpecialTitleInset (320) as well.
    normal->node()->SetActive(false);
    hud->txtLevel = level->node();
    hud->txtTitle = title->node();

    // Bottom bar: replay, hint, lightning, skip.
    eng::RectTransform* bottom = GameScreens::Rect(scene, root, "Bottom", {0, 0}, {1, 0}, {0, 0}, {0, 250}, {0.5f, 0});
    hud->bottom = bottom->node();
    const Vec2 size{190, 190};
    // Offsets from the middle of the bar. Buttons 190 wide at a spacing of 240 leave gaps of 50,
    // and the outer ones reach 455 from the centre, inside the 540 of half a 1080 canvas. A fifth
    // button would not fit at this size.
    const float xs[] = {-360, -120, 120, 360};
    eng::Button* replay = GameScreens::IconButton(scene, bottom->node(), "ReplayButton", "UI/button_orange",
                                                  "UI/icon_replay", "", kBottom, {xs[0], 130}, size);
    OnClick(replay, hud, &GamePlay::OnClickReplay);
    hud->replayButton = replay;
    eng::Button* hint =
        GameScreens::IconButton(scene, bottom->node(), "HintButton", "UI/button_green", "UI/icon_hint", "", kBottom,
                                {xs[1], 130}, size);
    OnClick(hint, hud, &GamePlay::OnClickHint);
    hud->hintButton = hint;
    // This keeps the node of the number, not of the red plate behind it. Deactivating it alone
    // leaves the plate on screen; the whole badge is its parent.
    hud->_hintNumberText = CounterBadge(scene, hint->node(), "HintBadge")->node();
    hud->adsPower = AdsBadge(scene, hint->node(), "HintAds");
    eng::Button* power = GameScreens::IconButton(scene, bottom->node(), "LightningButton", "UI/button_blue",
                                                 "UI/icon_lightning", "", kBottom, {xs[2], 130}, size);
    OnClick(power, hud, &GamePlay::OnClickSkillLingtning);
    hud->powerButton = power;
    hud->_powerNumberText = CounterBadge(scene, power->node(), "LightningBadge")->node();
    hud->adsHint = AdsBadge(scene, power->node(), "LightningAds");
    eng::Button* skip = GameScreens::IconButton(scene, bottom->node(), "SkipButton", "UI/button_grey", "UI/icon_skip",
                                                "", kBottom, {xs[3], 130}, size);
    OnClick(skip, hud, &GamePlay::OnClickSkip);
    hud->skipButton = skip;

    // The message line over the bar ("No video available"); it eats no taps.
    eng::Image* toast = GameScreens::ImageAt(scene, toastRoot, "Toast", "UI/panel_header", kBottom, {0, 330}, {720, 110});
    toast->type = eng::ImageType::Sliced;
    toast->raycastTarget = false;
    // The group lets the plate and its text fade together through a single alpha.
    toast->node()->AddComponent<eng::CanvasGroup>();
    eng::Text* toastText = GameScreens::Label(scene, toast->node(), "ToastText", "", 48, kCentre, {0, 4}, {640, 96});
    // The label starts empty, so these keys are the only record here of what the toast can say.
    // Add the key of a new message to this list.
    toastText->mayShow = {"no_video_available", "purchase_finishes_when_saved", "missed_an_item", "missed_a_coin",
                         "missed_a_star",      "tip_let_go_drops",             "tip_golden_peg_drop",
                         "purchases_restored", "restore_failed",               "opening_privacy_policy"};
    toastText->color = Color::White();
    toastText->outlineColor = kInk;
    toastText->outlineWidth = 3;
    hud->toast = toast->node();
    // Inactive until there is a message. The plate spans 275 to 385 above the bottom of toastRoot,
    // which clears the 250 high bar as long as both roots share a bottom edge.
    toast->node()->SetActive(false);
}

}  // namespace

// Call it once for a hud: a second call would add another full set of nodes and point the hud at
// those, leaving the first set in the scene.
void GameScreens::BuildHud(eng::Scene& scene, GamePlay* hud, eng::Node* toastRoot) { BuildHudInto(scene, hud, toastRoot); }

// With the anchors on opposite corners and a size of zero, the rect follows its parent at any
// resolution.
eng::Node* GameScreens::FullScreen(eng::Scene& scene, eng::Node* parent, const std::string& name) {
    return Rect(scene, parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0})->node();
}

// When anchorMin equals anchorMax, size is the rect's real size. When they differ along an axis,
// size is added to the stretch between them, so 0 means exactly the parent's span.
eng::RectTransform* GameScreens::Rect(eng::Scene& scene, eng::Node* parent, const std::string& name, Vec2 anchorMin,
                                      Vec2 anchorMax, Vec2 position, Vec2 size, Vec2 pivot) {
    eng::Node* n = scene.CreateNode(name, parent);
    return eng::UiBuilder::Place(n, anchorMin, anchorMax, position, size, pivot);
}

// An empty sprite name skips SetSprite, leaving an image that is only its colour; PopupFrame's dim
// relies on this.
eng::Image* GameScreens::ImageAt(eng::Scene& scene, eng::Node* parent, const std::string& name,
                                 const std::string& sprite, Vec2 anchor, Vec2 position, Vec2 size) {
    eng::Image* img = Rect(scene, parent, name, anchor, anchor, position, size)->node()->AddComponent<eng::Image>();
    if (!sprite.empty()) img->SetSprite(sprite);
    return img;
}

// The requested size is the upper limit. Best fit may shrink the text down to half of it, rounded
// down (66 gives 33), so a long translation has some room before it no longer fits the box.
eng::Text* GameScreens::Label(eng::Scene& scene, eng::Node* parent, const std::string& name, const eng::Words& text,
                              int size, Vec2 anchor, Vec2 position, Vec2 box) {
    eng::Text* t = Rect(scene, parent, name, anchor, anchor, position, box)->node()->AddComponent<eng::Text>();
    text.ApplyTo(*t);
    t->fontSize = size;
    t->bestFit = true;
    t->maxSize = size;
    t->minSize = size / 2;
    return t;
}

eng::Text* GameScreens::Caption(eng::Scene& scene, eng::Node* parent, const std::string& name, const eng::Words& text,
                                int size, Vec2 anchor, Vec2 position, Vec2 box, Color fill, float outline) {
    eng::Text* t = Label(scene, parent, name, text, size, anchor, position, box);
    t->color = fill;
    t->outlineColor = kInk;
    t->outlineWidth = outline;
    // Without this the caption could take the tap in place of the button it lies on.
    t->raycastTarget = false;
    return t;
}

eng::Node* GameScreens::PopupFrame(eng::Scene& scene, eng::Node* popup, const eng::Words& header, Vec2 size) {
    eng::Image* dim = GameScreens::ImageAt(scene, popup, "Dim", "", kCentre, {0, 0}, {0, 0});
    auto* dimRect = dim->node()->GetComponent<eng::RectTransform>();
    // ImageAt can only pin to one point, so the anchors are spread afterwards. The size of {0, 0}
    // then means the whole popup instead of nothing.
    dimRect->anchorMin = {0, 0};
    dimRect->anchorMax = {1, 1};
    dim->color = Color::FromBytes(38, 35, 56, 150);
    eng::Image* panel = GameScreens::ImageAt(scene, popup, "Panel", "UI/panel", kCentre, {0, 40}, size);
    panel->type = eng::ImageType::Sliced;
    // The header is 60 narrower than the panel on each side, and its text loses another 60 at each
    // end. A panel 900 wide gets a header of 780 and a text box of 660, so a panel must be wider
    // than 240 to leave room for text.
    eng::Image* cap = GameScreens::ImageAt(scene, panel->node(), "Header", "UI/panel_header", kTop, {0, 10}, {size.x - 120, 150});
    cap->type = eng::ImageType::Sliced;
    // The header plate's rivets sit in its end caps: the text keeps inside them.
    eng::Text* t = GameScreens::Label(scene, cap->node(), "HeaderText", header, 64, kCentre, {0, 4},
                                      {size.x - 120 - 2 * kHeaderCap, 130});
    t->color = Color::White();
    t->outlineColor = kInk;
    t->outlineWidth = 4;
    // Callers get the panel, not the popup, so what they add is laid out relative to the panel and
    // moves with it.
    return panel->node();
}

eng::Button* GameScreens::IconButton(eng::Scene& scene, eng::Node* parent, const std::string& name,
                                     const std::string& face, const std::string& icon, const eng::Words& caption,
                                     Vec2 anchor, Vec2 position, Vec2 size) {
    eng::Image* img = ImageAt(scene, parent, name, face, anchor, position, size);
    img->type = eng::ImageType::Sliced;
    auto* b = img->node()->AddComponent<eng::Button>();
    float iconSize = std::min(size.x, size.y) * 0.58f;
    // Without a caption the icon is centred; with one it moves to the left end. For a 500 x 160
    // button, iconX is -250 + 88 = -162. The caption box is then 500 - 144 = 356 wide around x =
    // 48 and ends 24 short of the right edge. A captioned button must be wider than 0.9 of its
    // height, or that width turns negative.
    float iconX = caption.empty() ? 0 : -size.x * 0.5f + size.y * 0.55f;
    ImageAt(scene, img->node(), "Icon", icon, kCentre, {iconX, 4}, {iconSize, iconSize})->raycastTarget = false;
    if (!caption.empty()) {
        eng::Text* t = Label(scene, img->node(), "Caption", caption, 60, kCentre, {size.y * 0.3f, 4},
                             {size.x - size.y * 0.9f, size.y * 0.8f});
        t->color = Color::White();
        t->outlineColor = kInk;
        t->outlineWidth = 3;
    }
    return b;
}
