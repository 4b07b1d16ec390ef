/*
 * Builds the node trees of the daily calendar, the lucky wheel, the rating request and the level
 * select settings in code, and wires them to the components that run them. Small helpers make
 * pictures, buttons, dims and panels; the builder of a screen adds its component first, hangs the
 * parts under it and stores them in the component's fields. Taps are bound to the component's
 * methods, so no game logic runs here. The popups are left inactive, and the calendar and the
 * wheel are handed to UIController. The main menu and the level list must already be in
 * UIController, because a badge and the settings panel are attached to them.
 */
#include "game/rewards/RewardScreens.h"

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/SoundManager.h"
#include "game/widgets/BaseButton.h"
#include "game/rewards/DailyPopup.h"
#include "game/rewards/DailyRewardController.h"
#include "game/rewards/DailyRewardItem.h"
#include "game/hud/GameScreens.h"
#include "game/widgets/OnClick.h"
#include "game/levelselect/ListLevel.h"
#include "game/rewards/LuckySpin.h"
#include "game/menu/MainMenu.h"
#include "game/menu/PopupSetting.h"
#include "game/results/RateController.h"
#include "game/results/RatePopup.h"
#include "game/widgets/TweenAnimation.h"
#include "game/screens/UIController.h"
#include "game/shop/UnlockRandomItem.h"

using eng::Color;
using eng::Vec2;

namespace {
// Anchors are fractions of the parent with y growing upwards, so kTop is the middle of the upper
// edge and kBottom the middle of the lower one. Positions given with them are offsets from that
// point.
const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
// The dims behind the popups repeat these three bytes with an alpha of their own (120, 170 or
// 220), so a new ink colour has to be changed there too.
const Color kInk = Color::FromBytes(38, 35, 56);
const Color kGold = Color::FromBytes(255, 210, 63);

// For decoration only: the picture takes no taps, so it can lie on a button without blocking it,
// and it keeps its proportions inside size. Anything that must be tapped is made with
// GameScreens::ImageAt instead.
eng::Image* Picture(eng::Scene& scene, eng::Node* parent, const std::string& name, const std::string& sprite,
                    Vec2 anchor, Vec2 pos, Vec2 size) {
    eng::Image* img = GameScreens::ImageAt(scene, parent, name, sprite, anchor, pos, size);
    img->raycastTarget = false;
    img->preserveAspect = true;
    return img;
}

// A bouncing button on a pill face, with an icon and an optional caption beside it.
BaseButton* PillButton(eng::Scene& scene, eng::Node* parent, const std::string& name, const std::string& face,
                       const std::string& icon, const eng::Words& caption, Vec2 anchor, Vec2 pos, Vec2 size,
                       eng::Text** captionOut = nullptr) {
    eng::Image* img = GameScreens::ImageAt(scene, parent, name, face, anchor, pos, size);
    img->type = eng::ImageType::Sliced;
    auto* b = img->node()->AddComponent<BaseButton>();
    // The layout follows from the size. The wheel's 600 x 200 button gets an icon of 0.6 x 200 =
    // 120 at x = -300 + 116 = -184, and a caption moved 64 to the right, 600 - 200 = 400 wide.
    // Without a caption the icon sits in the middle; without an icon the caption does.
    const float iconSize = std::min(size.x, size.y) * 0.6f;
    const float iconX = caption.empty() ? 0 : -size.x * 0.5f + size.y * 0.58f;
    if (!icon.empty()) Picture(scene, img->node(), "Icon", icon, kCentre, {iconX, 4}, {iconSize, iconSize});
    if (!caption.empty()) {
        const float left = icon.empty() ? 0 : size.y * 0.32f;
        eng::Text* t = GameScreens::Caption(scene, img->node(), "Caption", caption, int(size.y * 0.38f), kCentre, {left, 4},
                               {size.x - (icon.empty() ? 60 : size.y * 1.0f), size.y * 0.8f});
        // Written only when there is a caption. A caller that uses the pointer afterwards, as
        // BuildDaily does with claimText, must pass a text that is not empty.
        if (captionOut) *captionOut = t;
    }
    return b;
}

// A round button that is all picture (close crosses, the gear).
BaseButton* RoundButton(eng::Scene& scene, eng::Node* parent, const std::string& name, const std::string& sprite,
                        Vec2 anchor, Vec2 pos, float size) {
    // Not made with Picture, which switches raycastTarget off: this image is what the finger hits.
    eng::Image* img = GameScreens::ImageAt(scene, parent, name, sprite, anchor, pos, {size, size});
    img->preserveAspect = true;
    return img->node()->AddComponent<BaseButton>();
}

// Covers its parent whatever the parent's size, as the zero size is replaced by Stretch. The
// builders add it before the panel or the prize, so the content comes later among the children.
eng::Image* Dim(eng::Scene& scene, eng::Node* parent, const std::string& name, Color c) {
    eng::Image* dim = GameScreens::ImageAt(scene, parent, name, "", kCentre, {0, 0}, {0, 0});
    dim->node()->GetComponent<eng::RectTransform>()->Stretch();
    dim->color = c;
    dim->raycastTarget = true;  // the screen under a popup takes no taps
    return dim;
}

// Returns the panel's node, not the header's, so callers place their content relative to the
// panel. The header follows the width: a panel 1000 wide gets a ribbon of 840 and a text box of
// 680.
eng::Node* Panel(eng::Scene& scene, eng::Node* parent, const eng::Words& header, Vec2 pos, Vec2 size) {
    eng::Image* panel = GameScreens::ImageAt(scene, parent, "Panel", "UI/panel", kCentre, pos, size);
    panel->type = eng::ImageType::Sliced;
    eng::Image* cap = GameScreens::ImageAt(scene, panel->node(), "Header", "UI/panel_header", kTop, {0, 20},
                                           {size.x - 160, 160});
    cap->type = eng::ImageType::Sliced;
    cap->raycastTarget = false;
    GameScreens::Caption(scene, cap->node(), "HeaderText", header, 70, kCentre, {0, 6}, {size.x - 320, 130}, Color::White(), 5);
    return panel->node();
}

// ---- the daily calendar ----------------------------------------------------------------

struct Day {
    // Amounts are what the day pays, and 0 means that this kind is not part of the gift. Entry i
    // of the week below describes day i + 1.
    int coins, hints, powers;
    bool skin;
};
// A week that pays more every day, with a skin in the middle of it and the big prize
// (a skin, a pile of coins, hints and power-ups) on the last day.
const Day kWeek[] = {{100, 0, 0, false}, {0, 2, 0, false}, {150, 0, 1, false}, {100, 0, 0, true},
                     {200, 2, 0, false}, {300, 0, 2, false}, {500, 2, 2, true}};

// A small "icon x N" chip.
void Chip(eng::Scene& scene, eng::Node* parent, const std::string& name, const std::string& icon, const std::string& text,
          Vec2 anchor, Vec2 pos, float iconSize) {
    // All measures scale with iconSize. At 70 the chip is 168 wide, the icon sits at x 35 and the
    // count's box at x 112 with a width of 91.
    eng::RectTransform* r = GameScreens::Rect(scene, parent, name, anchor, anchor, pos, {iconSize * 2.4f, iconSize});
    Picture(scene, r->node(), "Icon", icon, {0, 0.5f}, {iconSize * 0.5f, 0}, {iconSize, iconSize});
    eng::Text* t = GameScreens::Caption(scene, r->node(), "Count", text, int(iconSize * 0.62f), {0, 0.5f}, {iconSize * 1.6f, 2},
                           {iconSize * 1.3f, iconSize});
    // Left alignment keeps the number next to its icon however many digits it has.
    t->alignment = eng::UiTextAnchor::MiddleLeft;
}

// Puts the DailyRewardItem and its button on the cell itself, copies the day's amounts into the
// item and gives it the parts it works with. The glow, the check and the lock are children of the
// cell beside Body, while the card and the gifts are inside Body. The returned item goes into the
// controller's list.
DailyRewardItem* DayCell(eng::Scene& scene, eng::Node* parent, int day, const Day& d, Vec2 pos, Vec2 size,
                         DailyPopup* popup) {
    eng::RectTransform* cellRect = GameScreens::Rect(scene, parent, "Day" + std::to_string(day), kCentre, kCentre, pos, size);
    eng::Node* cell = cellRect->node();
    auto* item = cell->AddComponent<DailyRewardItem>();
    item->day = day;
    item->_coinAmount = d.coins;
    item->_hintAmount = d.hints;
    item->_powerAmount = d.powers;
    item->_rewardSkin = d.skin;
    item->_claimedSprite = "UI/daily_cell_claimed";
    item->_currentAvailableSprite = "UI/daily_cell_today";
    item->_lockSprite = "UI/daily_cell_locked";
    // Chooses the layout only. The amounts have been copied to the item above for every day alike.
    const bool big = day == 7;

    // The glow reaches 35 beyond the card on each side. Picture keeps proportions, which would
    // leave it too narrow behind the 900 x 300 card of day 7, so that is switched off to let it
    // stretch.
    eng::Image* glow = Picture(scene, cell, "Glow", "UI/glow", kCentre, {0, 0}, {size.x + 70, size.y + 70});
    glow->preserveAspect = false;
    item->_glow = glow->node();
    // Anchored from corner to corner with no extra size, so Body fills the cell.
    eng::Node* body = GameScreens::Rect(scene, cell, "Body", {0, 0}, {1, 1}, {0, 0}, {0, 0})->node();
    eng::Image* bg = GameScreens::ImageAt(scene, body, "Card", "UI/daily_cell_locked", kCentre, {0, 0}, size);
    bg->type = eng::ImageType::Sliced;
    item->_image = bg;
    auto* button = cell->AddComponent<BaseButton>();
    OnClick(button, item, &DailyRewardItem::ClaimPrize);
    item->_button = button;

    const eng::Words title = eng::Tr("day_n", {std::to_string(day)});
    if (!big) {
        GameScreens::Caption(scene, body, "DayText", title, 46, kTop, {0, -44}, {size.x - 40, 60}, Color::White(), 4);
        // The day's main gift in the middle, its count under it, a second gift in the corner.
        std::string main = d.coins ? "UI/coin_pile" : d.hints ? "UI/icon_hint" : "UI/icon_lightning";
        // Coins come before hints and hints before power-ups, here as in the choice of the
        // picture. Day 2 has no coins and 2 hints, so it shows the hint icon and "x2"; day 1 shows
        // the coin pile and a bare "100".
        std::string count = d.coins ? std::to_string(d.coins) : "x" + std::to_string(d.hints ? d.hints : d.powers);
        // Day 3 pays 150 coins and 1 power-up: the coin pile moves 38 to the left and a lightning
        // with "x1" stands at the right edge. This layout has room for two kinds of gift; coins,
        // hints and power-ups on one day need the big card, as on day 7.
        const bool extra = d.coins && (d.hints || d.powers);
        Picture(scene, body, "Gift", main, kCentre, {extra ? -38.0f : 0.0f, 6}, {150, 150});
        // On day 4 the ring with the skin lies over the coin pile. _skinImage is set only here and
        // on the big card, so it stays unset on days without a skin, and code that uses it must
        // allow for that.
        if (d.skin) {
            eng::Image* holder = Picture(scene, body, "SkinHolder", "UI/ring", kCentre, {0, 10}, {170, 170});
            holder->color = kGold;
            eng::Image* disk = Picture(scene, holder->node(), "Disk", "UI/white", kCentre, {0, 0}, {0, 0});
            disk->node()->SetActive(false);
            item->_skinImage = Picture(scene, holder->node(), "Skin", "", kCentre, {0, 0}, {150, 150});
            // The coins are paid on top of the skin, so day 4 reads "+100".
            count = "+" + count;
        }
        GameScreens::Caption(scene, body, "Count", count, 52, kBottom, {0, 48}, {size.x - 30, 64}, kGold, 5);
        if (extra) {
            // The second gift stands beside the first, its count under it.
            Picture(scene, body, "Extra", d.hints ? "UI/icon_hint" : "UI/icon_lightning", {1, 0.5f}, {-58, 34},
                    {76, 76});
            GameScreens::Caption(scene, body, "ExtraCount", "x" + std::to_string(d.hints ? d.hints : d.powers), 40, {1, 0.5f},
                    {-58, -22}, {90, 50}, Color::White(), 4);
        }
    } else {
        // The big card shows a skin holder and all three chips without looking at the amounts. If
        // day 7 ever pays none of one kind, its chip has to be taken out here or it will show a
        // zero.
        GameScreens::Caption(scene, body, "DayText", title, 54, {0, 1}, {130, -46}, {220, 70}, Color::White(), 4);
        GameScreens::Caption(scene, body, "BigText", eng::Tr("big_prize"), 50, kTop, {-60, -46}, {300, 70}, kGold, 5);
        Picture(scene, body, "Chest", "UI/chest", kCentre, {-300, -10}, {230, 230});
        eng::Image* holder = Picture(scene, body, "SkinHolder", "UI/ring", kCentre, {-70, -10}, {190, 190});
        holder->color = kGold;
        item->_skinImage = Picture(scene, holder->node(), "Skin", "", kCentre, {0, 0}, {170, 170});
        Chip(scene, body, "Coins", "UI/icon_coin", std::to_string(d.coins), kCentre, {200, 70}, 70);
        Chip(scene, body, "Hints", "UI/icon_hint", "x" + std::to_string(d.hints), kCentre, {200, -10}, 70);
        Chip(scene, body, "Powers", "UI/icon_lightning", "x" + std::to_string(d.powers), kCentre, {200, -90}, 70);
    }
    // The check and the lock are both left active at this point; which of them is seen is up to
    // the item that receives them. On the big card the check is lowered by 10 to sit level with
    // the chest and the ring.
    eng::Image* check = Picture(scene, cell, "Claimed", "UI/icon_check", kCentre, {0, big ? -10.0f : 0.0f},
                                {big ? 150.0f : 130, big ? 150.0f : 130});
    item->_claimedAvailableObj = check->node();
    eng::Image* lock = Picture(scene, cell, "Lock", "UI/icon_lock", {1, 1}, {-40, -40}, {66, 66});
    item->_lock = lock->node();
    (void)popup;
    return item;
}

void BuildDaily(eng::Scene& scene, eng::Node* canvas, UIController& ui) {
    eng::Node* root = GameScreens::FullScreen(scene, canvas, "DailyPopup");
    auto* popup = root->AddComponent<DailyPopup>();
    auto* group = root->AddComponent<eng::CanvasGroup>();
    // The popup starts closed in two ways, with alpha 0 here and an inactive root at the end.
    // Opening it takes both: activating the node and raising the alpha.
    group->alpha = 0;
    popup->_container = group;
    Dim(scene, root, "Dim", Color::FromBytes(38, 35, 56, 170));
    eng::Node* panel = Panel(scene, root, eng::Tr("daily_reward"), {0, 10}, {1000, 1540});
    popup->panel = panel;
    GameScreens::Caption(scene, panel, "Subtitle", eng::Tr("come_back_every_day"), 44, kTop, {0, -170}, {880, 70}, kInk, 0);

    auto* controller = panel->AddComponent<DailyRewardController>();
    popup->dailyRewardController = controller;
    const Vec2 cellSize{290, 330};
    for (int i = 0; i < 6; ++i) {
        // Two rows of three. For i = 4 (day 5) the column is 1, so x = -305 + 305 = 0 and y = 40.
        // Cells of 290 x 330 at these steps leave gaps of 15 between columns and 20 between rows.
        const Vec2 pos{-305.0f + 305.0f * float(i % 3), i < 3 ? 390.0f : 40.0f};
        controller->rewards.push_back(DayCell(scene, panel, i + 1, kWeek[i], pos, cellSize, popup));
    }
    // Day 7 has a row of its own, as wide as the three columns above: 3 x 290 + 2 x 15 = 900. It
    // is pushed last, so rewards[i] is day i + 1 throughout.
    controller->rewards.push_back(DayCell(scene, panel, 7, kWeek[6], {0, -300}, {900, 300}, popup));

    eng::Text* footer = GameScreens::Caption(scene, panel, "Footer", "", 46, kBottom, {0, 250}, {880, 70}, kInk, 0);
    footer->mayShow = {"day_is_waiting", "next_gift_in"};
    footer->keyArgs = {"00:00:00"};
    popup->footer = footer;
    eng::Text* claimText = nullptr;
    BaseButton* claim = PillButton(scene, panel, "ClaimButton", "UI/button_green", "UI/icon_gift", eng::Tr("claim"), kBottom,
                                   {0, 130}, {620, 170}, &claimText);
    OnClick(claim, popup, &DailyPopup::OnClickClaim);
    popup->claimButton = claim;
    claimText->mayShow = {"tomorrow"};
    popup->claimText = claimText;
    // PillButton puts the button on the node of its face image, so this finds that image.
    popup->claimFace = claim->GetComponent<eng::Image>();
    BaseButton* close = RoundButton(scene, panel, "CloseButton", "UI/icon_close", {1, 1}, {-30, -30}, 130);
    OnClick(close, popup, &DailyPopup::OnClose);

    // The random skin offer of the calendar (it draws its own look).
    eng::Node* offer = GameScreens::Rect(scene, panel, "Offer", kBottom, kBottom, {0, -60}, {10, 10})->node();
    popup->_unlockRandomItem = offer->AddComponent<UnlockRandomItem>();

    // The waiting-reward mark on the title screen's daily button.
    if (MainMenu* menu = ui.mainMenu.Get())
        if (eng::Node* daily = menu->node()->Find("DailyButton")) {
            // The badge belongs to the title screen's button, not to the popup, so it can be seen
            // while the popup is inactive. It starts hidden. Without a main menu or a node called
            // DailyButton, _btnNotification stays unset.
            eng::Image* mark = Picture(scene, daily, "Notification", "UI/notify_badge", {1, 1}, {-14, -14}, {76, 76});
            mark->node()->SetActive(false);
            popup->_btnNotification = mark->node();
        }
    root->SetActive(false);
    ui.dailyPopup = popup;
}

// ---- the lucky wheel -----------------------------------------------------------------

// Wheel angles grow anticlockwise on screen: section i is drawn i quarter turns
// clockwise from the top, so a turn of i x 90 degrees brings it under the pointer.
Vec2 OnWheel(float radius, int section, float anglePerSection) {
    // The quarter turn of 90 puts section 0 at the top. With radius 175, section 1 gives angle 0
    // and lands at (175, 0) on the right, section 2 gives -90 and lands at the bottom, section 3
    // gives -180 and lands on the left.
    const float a = (90.0f - anglePerSection * float(section)) * 3.14159265f / 180.0f;
    return {radius * std::cos(a), radius * std::sin(a)};
}

void BuildSpin(eng::Scene& scene, eng::Node* canvas, UIController& ui) {
    eng::Node* root = GameScreens::FullScreen(scene, canvas, "LuckySpin");
    auto* spin = root->AddComponent<LuckySpin>();
    auto* group = root->AddComponent<eng::CanvasGroup>();
    group->alpha = 0;
    spin->_container = group;
    Dim(scene, root, "Dim", Color::FromBytes(38, 35, 56, 220));
    eng::Node* panel = GameScreens::Rect(scene, root, "Stage", kCentre, kCentre, {0, 0}, {1080, 1920})->node();
    spin->panel = panel;
    eng::Image* ribbon = GameScreens::ImageAt(scene, panel, "Header", "UI/panel_header", kCentre, {0, 740}, {820, 170});
    ribbon->type = eng::ImageType::Sliced;
    ribbon->raycastTarget = false;
    GameScreens::Caption(scene, ribbon->node(), "HeaderText", eng::Tr("lucky_spin"), 80, kCentre, {0, 6}, {640, 140}, Color::White(), 6);
    GameScreens::Caption(scene, panel, "Subtitle", eng::Tr("watch_spin_win"), 44, kCentre, {0, 610}, {800, 70});

    Picture(scene, panel, "WheelStand", "UI/wheel_stand", kCentre, {0, -330}, {300, 290});
    // The prizes are children of this node, so they turn with it. The stand, the bulbs, the hub
    // and the pointer are children of the stage and stay still, which is why they repeat the
    // wheel's centre (0, 110) in their positions.
    eng::Image* wheelImg = Picture(scene, panel, "Wheel", "UI/wheel", kCentre, {0, 110}, {840, 840});
    spin->wheel = wheelImg->node();
    const char* sprites[] = {"UI/icon_hint", "UI/coin_pile", "UI/icon_lightning", "UI/icon_lock"};
    // Both arrays follow the section order of LuckySpin: hint, coins, power-up, skin. The "50" is
    // written by hand, as is the text key for fifty coins below, so a change of
    // LuckySpin::kCoinPrize must be carried over to both.
    const eng::Words labels[] = {eng::Tr("hint"), "50", eng::Tr("power"), eng::Tr("skin")};
    // The 4 and the 90 have to agree with numberOfSections and anglePerSection in LuckySpin.
    // Otherwise the picture under the pointer is not the section that was drawn.
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = OnWheel(175, i, 90);
        eng::Image* item = Picture(scene, wheelImg->node(), "Item" + std::to_string(i), sprites[i], kCentre, at, {150, 150});
        // Turns each prize so that its top faces the rim. Item 1 on the right is turned by -90;
        // when the wheel turns by +90 to bring it under the pointer, the two cancel out and it
        // stands upright.
        item->node()->SetLocalRotation(-90.0f * float(i));
        // The caption reads towards the rim, away from the crowded hub; the one at the
        // bottom is turned about itself, so no caption stands upside down at rest.
        eng::Text* label = GameScreens::Caption(scene, item->node(), "Label", labels[i], 46, kTop, {0, 28}, {220, 56}, Color::White(), 5);
        if (i == 2) label->node()->SetLocalRotation(180);
        spin->Items.push_back(item);
    }
    for (int i = 0; i < 12; ++i) {
        // Twelve bulbs 30 degrees apart, shifted by half a step. The first is at 105 degrees and
        // the last at 435, which is 75, so the top at 90 stays free for the pointer.
        const float a = (90.0f + 30.0f * float(i) + 15.0f) * 3.14159265f / 180.0f;
        spin->lights.push_back(Picture(scene, panel, "Bulb" + std::to_string(i), "UI/wheel_bulb", kCentre,
                                       {402 * std::cos(a), 110 + 402 * std::sin(a)}, {46, 46}));
    }
    Picture(scene, panel, "Hub", "UI/wheel_hub", kCentre, {0, 110}, {170, 170});
    // The pointer's pivot is its pin: the flick turns it about that.
    eng::Image* pointer = Picture(scene, panel, "Pointer", "UI/wheel_pointer", kCentre, {0, 515}, {120, 160});
    // The pin is 0.71 of the height of 160, about 114 above the picture's lower edge.
    pointer->node()->GetComponent<eng::RectTransform>()->pivot = {0.5f, 0.71f};
    spin->pointer = pointer->node();

    BaseButton* go = PillButton(scene, panel, "SpinButton", "UI/button_green", "UI/icon_ads", eng::Tr("spin"), kCentre,
                                {0, -560}, {600, 200});
    OnClick(go, spin, &LuckySpin::StartSpin);
    spin->buttonSpin = go;
    eng::Text* message = GameScreens::Caption(scene, panel, "Message", "", 46, kCentre, {0, -700}, {900, 70}, kGold, 4);
    message->node()->SetActive(false);
    message->mayShow = {"no_video_try_again"};
    spin->message = message;
    BaseButton* close = RoundButton(scene, panel, "CloseButton", "UI/icon_close", {1, 1}, {-78, -330}, 120);
    OnClick(close, spin, &LuckySpin::OnClose);
    spin->closeButton = close;

    // The prize: a burst of rays, the prize growing out of the wheel and its caption.
    eng::Node* reward = GameScreens::FullScreen(scene, root, "RewardPanel");
    // The prize has a group of its own inside the popup's. It also starts with alpha 0 and an
    // inactive node, so showing it takes both steps again, separately from opening the popup.
    auto* rewardGroup = reward->AddComponent<eng::CanvasGroup>();
    rewardGroup->alpha = 0;
    Dim(scene, reward, "Dim", Color::FromBytes(38, 35, 56, 120));
    eng::Image* raysImg = Picture(scene, reward, "Rays", "UI/rays", kCentre, {0, 110}, {1100, 1100});
    spin->rays = raysImg->node();
    eng::Image* icon = Picture(scene, reward, "Icon", "UI/coin_pile", kCentre, {0, 110}, {110, 110});
    // The icon shares the wheel's centre and starts at scale 0, so that it can grow out of the
    // hub. Only x and y are zeroed.
    icon->node()->SetLocalScale({0, 0, 1});
    spin->icon = icon;
    spin->rewardText = GameScreens::Caption(scene, reward, "Caption", "", 96, kCentre, {0, -330}, {960, 130}, kGold, 7);
    spin->rewardText->mayShow = {"plus_one_hint", "plus_fifty_coins", "plus_one_power_up", "new_skin"};
    reward->SetActive(false);
    spin->rewardPanel = rewardGroup;

    eng::Node* offer = GameScreens::Rect(scene, root, "Offer", kBottom, kBottom, {0, -60}, {10, 10})->node();
    spin->offer = offer->AddComponent<UnlockRandomItem>();
    spin->spin = "Sounds/sfx_wheel_spin";
    spin->spinStop = "Sounds/sfx_wheel_stop";
    root->SetActive(false);
    ui.luckySpin = spin;
}

// ---- the rating request ------------------------------------------------------------------

void BuildRate(eng::Scene& scene, eng::Node* canvas, UIController& ui) {
    // The dim is a separate node beside the popup and goes to UIController as panelPopup. Whoever
    // shows the rating request has to switch it on as well, because RatePopup's own tree has no
    // dim. Its group's alpha is not set here, unlike those of the popups.
    eng::Node* dimNode = GameScreens::FullScreen(scene, canvas, "RateDim");
    auto* dimGroup = dimNode->AddComponent<eng::CanvasGroup>();
    Dim(scene, dimNode, "Dim", Color::FromBytes(38, 35, 56, 170));
    dimNode->SetActive(false);
    ui.panelPopup = dimGroup;

    eng::Node* root = GameScreens::FullScreen(scene, canvas, "RatePopup");
    auto* rate = root->AddComponent<RatePopup>();
    auto* group = root->AddComponent<eng::CanvasGroup>();
    group->alpha = 0;
    rate->_container = group;
    eng::Node* panel = Panel(scene, root, eng::Tr("do_you_like_it"), {0, 40}, {940, 900});
    rate->panel = panel;
    GameScreens::Caption(scene, panel, "Ask", eng::Tr("tell_us_how_much_fun"), 50, kCentre, {0, 210}, {820, 140}, kInk, 0);
    rate->starOn = "UI/icon_star";
    rate->starOff = "UI/icon_star_empty";
    for (int i = 0; i < 5; ++i) {
        // Five stars at x -330, -165, 0, 165 and 330. The names count from 1, but the index passed
        // to OnStarClicked counts from 0, so Star1 reports 0.
        eng::Image* star = GameScreens::ImageAt(scene, panel, "Star" + std::to_string(i + 1), "UI/icon_star_empty",
                                                kCentre, {-330.0f + 165.0f * float(i), 40}, {150, 150});
        star->preserveAspect = true;
        auto* b = star->node()->AddComponent<BaseButton>();
        b->isEffect = false;  // the star lights at once; the popup does the hop
        b->isSound = false;
        // The listener holds a Ref and asks it on each tap, so nothing is called when the popup is
        // no longer there. The index is captured by value because the loop goes on changing i.
        eng::Ref<RatePopup> ref(rate);
        b->onClick.AddListener([ref, i] {
            if (RatePopup* p = ref.Get()) p->OnStarClicked(i);
        });
        rate->starButtons.push_back(star);
    }
    BaseButton* go = PillButton(scene, panel, "RateButton", "UI/button_green", "UI/icon_star", eng::Tr("rate_us"), kCentre,
                                {0, -200}, {480, 160});
    OnClick(go, rate, &RatePopup::OnRateButtonClick);
    rate->btnRate = go->node();
    BaseButton* x = RoundButton(scene, panel, "CloseButton", "UI/icon_close", {1, 1}, {-30, -30}, 130);
    OnClick(x, rate, &RatePopup::OnClose);
    rate->btnX = x->node();
    root->SetActive(false);

    // The controller has a node of its own outside the popup, so it is not switched off with the
    // inactive root. It is also the holder of the popup: UIController gets only the dim.
    auto* controller = scene.CreateNode("RateController")->AddComponent<RateController>();
    controller->ratePopup = rate;
}

// ---- the settings panel of level select ---------------------------------------------------

// On level select, where no level is in play under it: the gear at the right edge
// under the coin counter, the six switches folding out to its left along the title's
// row (over the title while they are out), so none of them ever lies on a level cell.
void BuildSettings(eng::Scene& scene, UIController& ui) {
    // The panel is a child of the level list, so it is shown and hidden with it. With no list
    // there is nothing to attach to, and the settings are left out.
    ListLevel* list = ui.listLevel.Get();
    if (!list) return;
    eng::Node* root =
        GameScreens::Rect(scene, list->node(), "SettingsPanel", {1, 1}, {1, 1}, {-110, -250}, {150, 150})->node();
    auto* panel = root->AddComponent<PopupSetting>();
    eng::Image* face = GameScreens::ImageAt(scene, root, "SettingsButton", "UI/button_grey", kCentre, {0, 0}, {150, 150});
    face->type = eng::ImageType::Sliced;
    BaseButton* gear = face->node()->AddComponent<BaseButton>();
    Picture(scene, gear->node(), "Icon", "UI/icon_settings", kCentre, {0, 4}, {92, 92});
    OnClick(gear, panel, &PopupSetting::OnClickGear);
    // The language button shows the language's name in itself instead of a picture.
    struct Entry { const char* name; const char* icon; eng::Ref<BaseButton> PopupSetting::*field; };
    // Each entry names the PopupSetting field that takes its button, through a pointer to member,
    // so one loop can fill six different fields. The order decides the place in the row, the
    // delays and which icon becomes musicImage, soundImage or vibrateImage, so those index checks
    // must follow any reordering.
    const Entry entries[] = {{"MusicButton", "UI/icon_music", &PopupSetting::buttonMusic},
                             {"SoundButton", "UI/icon_sound", &PopupSetting::buttonSound},
                             {"VibrateButton", "UI/icon_vibrate", &PopupSetting::buttonVibrate},
                             {"RestoreButton", "UI/icon_restore", &PopupSetting::buttonRestore},
                             {"PolicyButton", "UI/icon_policy", &PopupSetting::buttonZeph},
                             {"LanguageButton", "", &PopupSetting::buttonLanguage}};
    // Kept by hand: it must equal the number of entries, as the loop reads entries[i] up to it and
    // the closing delays count back from it.
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        // The row runs left from the gear: the first button is at x -140, the sixth at -140 - 575
        // = -715. At 108 wide and 115 apart they leave gaps of 7.
        eng::Image* face = GameScreens::ImageAt(scene, root, entries[i].name, "UI/button_blue", kCentre,
                                                {-140.0f - 115.0f * float(i), 0}, {108, 108});
        face->type = eng::ImageType::Sliced;
        auto* b = face->node()->AddComponent<BaseButton>();
        eng::Image* icon = nullptr;
        // An empty icon name means a button with a caption. The icon pointer then stays null,
        // which does no harm because only entries 0 to 2 hand it on.
        if (entries[i].icon[0])
            icon = Picture(scene, face->node(), "Icon", entries[i].icon, kCentre, {0, 4}, {70, 70});
        else
            GameScreens::Caption(scene, face->node(), "Caption", eng::Tr("language_name"), 32, kCentre, {0, 4}, {100, 90});
        if (i == 0) panel->musicImage = icon;
        if (i == 1) panel->soundImage = icon;
        if (i == 2) panel->vibrateImage = icon;
        // Out: the buttons fly out from the gear one after another; In: back, last first.
        auto* out = face->node()->AddComponent<TweenAnimation>();
        // Two tweens share the node and are told apart by id. Out starts at 0 for the first button
        // and at 0.25 for the sixth, ending at 0.47; In starts at 0 for the sixth and at 0.25 for
        // the first, ending at 0.45.
        out->id = "Out";
        out->delay = 0.05f * float(i);
        out->duration = 0.22f;
        out->endScale = 1;
        auto* in = face->node()->AddComponent<TweenAnimation>();
        in->id = "In";
        in->delay = 0.05f * float(n - 1 - i);
        in->duration = 0.2f;
        in->endScale = 0;
        // The row starts folded in, at the same scale that In ends with, so the first tween to
        // play has to be Out.
        face->node()->SetLocalScale({0, 0, 1});
        panel->*(entries[i].field) = b;
        panel->listSettingButton.push_back(b);
    }
    panel->musicEnableSprite = "UI/icon_music";
    panel->musicDisableSprite = "UI/icon_music_off";
    panel->soundEnableSprite = "UI/icon_sound";
    panel->soundDisableSprite = "UI/icon_sound_off";
    panel->vibrateEnableSprite = "UI/icon_vibrate";
}

}  // namespace

// Nothing checks for an earlier build: a second call would create the screens again and point
// UIController at the newer popups. The rating request gets a canvas of its own, apart from the
// calendar and the wheel.
void RewardScreens::Build(eng::Scene& scene, UIController& ui) {
    eng::Canvas* canvas = eng::Canvas::Create(scene, "RewardCanvas", 22);
    BuildDaily(scene, canvas->node(), ui);
    BuildSpin(scene, canvas->node(), ui);
    eng::Canvas* rateCanvas = eng::Canvas::Create(scene, "RateCanvas", 24);
    BuildRate(scene, rateCanvas->node(), ui);
    BuildSettings(scene, ui);
    // Only fills a gap: a bonus sound that already has a path is kept, and without an existing
    // SoundManager the step is skipped.
    if (SoundManager* sm = SoundManager::Existing(); sm && sm->bonusPopup.path.empty())
        sm->bonusPopup = "Sounds/sfx_GIFT_POPUP";
}
