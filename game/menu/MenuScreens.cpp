/*
 * Creates the nodes and components of the title, loading and notice screens and hands the finished
 * ones to UIController. Build calls BuildMenu, LevelSelectScreen::Build, BuildLoading and
 * BuildNotices in turn, and the builders here share MenuButton, Dim, Title and Logo. Each screen
 * root made here is switched off once its component has its references, so showing a screen means
 * switching its root on, as NoInternetPopup::OnOpen does.
 */
#include "game/menu/MenuScreens.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/objects/ScaleObject.h"
#include "game/puzzle/PlayerView.h"
#include "game/shared/CanvasScalerControl.h"
#include "game/widgets/BannerInset.h"
#include "game/widgets/BaseButton.h"
#include "game/menu/ComingSoonPopup.h"
#include "game/hud/GameScreens.h"
#include "game/widgets/OnClick.h"
#include "game/levelselect/LevelSelectScreen.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainMenu.h"
#include "game/widgets/MRecSlot.h"
#include "game/menu/MenuAdvertPlace.h"
#include "game/widgets/NativeAdHolder.h"
#include "game/widgets/CrossAdsEvent.h"
#include "game/menu/NoInternetPopup.h"
#include "game/screens/UIController.h"
#include "game/widgets/PriceTag.h"
#include "game/services/Product_ID.h"

using eng::Color;
using eng::Vec2;

namespace {
// Anchor points are fractions of the parent with y pointing up, so offsets from kTop are negative
// to go down (the logo's -240) and offsets from kBottom positive to go up.
const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
// Serves both as the outline of light lettering and as the fill of dark text on the panels, so a
// change shows in both places.
const Color kInk = Color::FromBytes(38, 35, 56);
const Color kCream = Color::FromBytes(255, 243, 214);
const Color kGold = Color::FromBytes(255, 204, 64);

// The title screen's frame (canvas units): the side columns' buttons, centred this far
// in from the edges and starting this far below the top, and the advert slot between
// them, clear of the columns, the logo above and the play button below.
constexpr float kSideX = 95, kSideSize = 140, kColumnTop = -620;
// The slot ends above the cross-promotion frame, which sits on the play button.
constexpr float kSlotSide = 185, kSlotBottom = 850, kSlotTop = 430;
// Centred at 740, the frame spans 650 to 830 above the bottom edge: 20 below the slot's 850, and
// 25 above the play button, whose top is at 520 + 105 = 625.
constexpr float kPromoY = 740, kPromoHeight = 180, kPromoWidth = 700;

// A face with an icon (and a caption under it or beside it) whose taps bounce.
BaseButton* MenuButton(eng::Scene& scene, eng::Node* parent, const std::string& name, const std::string& face,
                       const std::string& icon, const eng::Words& caption, Vec2 anchor, Vec2 pos, Vec2 size,
                       eng::Image** iconOut = nullptr) {
    // The face's own node carries the BaseButton, with icon and caption as its children, so
    // scaling or hiding that node takes them along.
    eng::Image* img = GameScreens::ImageAt(scene, parent, name, face, anchor, pos, size);
    // Slicing keeps the corners in shape when the face is stretched, so one picture serves several
    // sizes: UI/button_blue is used at 170, 140 and 130.
    img->type = eng::ImageType::Sliced;
    auto* b = img->node()->AddComponent<BaseButton>();
    // A wide face has its caption beside the icon, another one has it underneath. The play button
    // is 560 by 210 and passes the limit of 336; a 170 square stays under its limit of 272.
    const bool wide = size.x > size.y * 1.6f;
    // Scaled from the shorter side so the icon fits either shape: 210 * 0.58 = 121.8 on the play
    // button, 170 * 0.62 = 105.4 on a square.
    float iconSize = std::min(size.x, size.y) * (wide ? 0.58f : 0.62f);
    // Only a wide face with a caption moves its icon to the left, for the play button to -280 +
    // 115.5 = -164.5. Without a caption the icon stays in the middle.
    float iconX = (wide && !caption.empty()) ? -size.x * 0.5f + size.y * 0.55f : 0;
    eng::Image* ic = GameScreens::ImageAt(scene, img->node(), "Icon", icon, kCentre, {iconX, 4}, {iconSize, iconSize});
    // The icon lies on top of the face and must not take the tap meant for the button's node.
    ic->raycastTarget = false;
    if (iconOut) *iconOut = ic;
    if (!caption.empty()) {
        // On the play button the caption box is 371 wide and centred 63 right of the middle. On a
        // square face it is centred 28 below the bottom edge and 40 wider than the face, so the
        // word has to fit on one short line there.
        eng::Text* t = wide ? GameScreens::Label(scene, img->node(), "Caption", caption, 72, kCentre, {size.y * 0.3f, 4},
                                                 {size.x - size.y * 0.9f, size.y * 0.8f})
                            : GameScreens::Label(scene, img->node(), "Caption", caption, 34, kBottom, {0, -28},
                                                 {size.x + 40, 50});
        t->color = Color::White();
        t->outlineColor = kInk;
        t->outlineWidth = 3;
    }
    return b;
}

eng::Image* Dim(eng::Scene& scene, eng::Node* parent, Color c) {
    eng::Image* dim = GameScreens::ImageAt(scene, parent, "Dim", "", kCentre, {0, 0}, {0, 0});
    // ImageAt was given a single anchor point and no size. With the anchors stretched over the
    // parent, a size of zero means exactly the parent's size, whatever the screen's shape. Whether
    // the layer also takes taps is left to the caller.
    auto* r = dim->node()->GetComponent<eng::RectTransform>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    dim->color = c;
    return dim;
}

eng::Text* Title(eng::Scene& scene, eng::Node* parent, const eng::Words& text, int size, Vec2 anchor, Vec2 pos,
                 Vec2 box, Color fill, int outline) {
    // The node is named "Title" on each call, so a search by name needs the parent as well: the
    // logo has one under Logo and another under Ribbon.
    eng::Text* t = GameScreens::Label(scene, parent, "Title", text, size, anchor, pos, box);
    t->color = fill;
    t->outlineColor = kInk;
    t->outlineWidth = static_cast<float>(outline);
    return t;
}

// The logo: the name on a ribbon with stars, in the game's palette.
void Logo(eng::Scene& scene, eng::Node* parent) {
    // With its centre at -240 and a height of 360 the logo covers 60 to 420 below the top, which
    // keeps it 10 clear of the advert room's upper margin, kSlotTop.
    eng::RectTransform* logo = GameScreens::Rect(scene, parent, "Logo", kTop, kTop, {0, -240}, {980, 360});
    eng::Image* ribbon = GameScreens::ImageAt(scene, logo->node(), "Ribbon", "UI/panel_header", kCentre, {0, -70}, {900, 170});
    ribbon->type = eng::ImageType::Sliced;
    ribbon->raycastTarget = false;
    Title(scene, logo->node(), eng::Tr("game_name"), 150, kCentre, {0, 40}, {980, 200}, kGold, 10);
    // A child of the ribbon, not of the logo, so the line of text moves with the ribbon it is
    // written on.
    Title(scene, ribbon->node(), eng::Tr("hang_on_reach_out"), 58, kCentre, {0, 2}, {700, 110}, Color::White(), 4);
    const float xs[] = {-430, 430, -330, 330};
    const float ys[] = {120, 120, 170, 170};
    for (int i = 0; i < 4; ++i) {
        // Indices 0 and 1 are the large outer pair, 2 and 3 the small pair nearer the middle and
        // higher up. Both coordinate arrays must have an entry for each pass of the loop.
        float s = i < 2 ? 90.0f : 60.0f;
        GameScreens::ImageAt(scene, logo->node(), "Star" + std::to_string(i), "UI/icon_star", kCentre, {xs[i], ys[i]}, {s, s})
            ->raycastTarget = false;
    }
}

// The character on the title screen: two pegs in the sky and the body hanging from them
// on springy arms, swaying (PlayerView).
PlayerView* MenuCharacter(eng::Scene& scene, eng::Node* menuWorld) {
    // Pegs, body, hands and arms are siblings under this node, so the swinging body does not drag
    // the hands off the pegs. Only the head is a child of the body and moves with it.
    eng::Node* root = scene.CreateNode("MenuCharacter", menuWorld);
    auto peg = [&](const std::string& name, float x, float y) {
        eng::Node* n = scene.CreateNode(name, root);
        n->SetPosition({x, y, 0});
        auto* sr = n->AddComponent<eng::SpriteRenderer>();
        sr->sprite = "Sprites/Level/free_node";
        sr->sortingLayerName = "Character";
        // Orders within the Character layer, back to front: pegs 0, arms 1, body 2, head 3, hands
        // 6. The body thus covers the inner ends of the arms, and the hands cover the pegs.
        sr->sortingOrder = 0;
        return n;
    };
    // The pegs must stand in place before the joints and hands are made, since both copy their
    // positions.
    eng::Node* left = peg("LeftPeg", -2.0f, 2.6f);
    eng::Node* right = peg("RightPeg", 2.0f, 2.9f);

    eng::Node* body = scene.CreateNode("Body", root);
    body->SetPosition({0, 0.2f, 0});
    auto* rb = body->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(4);
    auto* sr = body->AddComponent<eng::SpriteRenderer>();
    sr->sprite = "Character/Body/0";
    sr->sortingLayerName = "Character";
    sr->sortingOrder = 2;
    for (eng::Node* p : {left, right}) {
        // The body's anchor starts at (0, 0.65), about 2.79 from the left peg and 3.01 from the
        // right. Both are more than the length of 2.6 set below, so both springs start out
        // stretched and pull at once.
        auto* j = body->AddComponent<eng::SpringJoint2D>();
        j->anchor = {0, 0.45f};
        // The peg's position is copied and no connected body is set, so moving a peg later would
        // leave its spring tied to the old spot.
        j->connectedAnchor = p->Position().xy();
        // Turned off before the distance is set, so that the joint keeps the given length instead
        // of working out its own.
        j->autoConfigureDistance = false;
        j->SetDistance(2.6f);
        j->SetSpring(0.9f, 0.2f);
    }
    eng::Node* head = scene.CreateNode("Head", body);
    head->SetLocalPosition({0, 0.75f, 0});
    auto* skel = head->AddComponent<eng::SkeletonAnimation>();
    skel->SetSkeletonData("Skeletons/head");
    skel->SetAnimation(0, "z-04-be", true);
    skel->sortingLayerName = "Character";
    skel->sortingOrder = 3;

    auto hand = [&](const std::string& name, eng::Node* at) {
        eng::Node* h = scene.CreateNode(name, root);
        h->SetPosition(at->Position());
        auto* s = h->AddComponent<eng::SpriteRenderer>();
        s->sprite = "Shops/ItemHandsNormal/Normal";
        s->sortingLayerName = "Character";
        s->sortingOrder = 6;
        return h;
    };
    auto arm = [&](const std::string& name) {
        eng::Node* a = scene.CreateNode(name, root);
        auto* l = a->AddComponent<eng::LineRenderer>();
        // The points are world positions, so an arm can join a hand to the body, which move
        // separately, without converting to the arm node's own space.
        l->useWorldSpace = true;
        l->startWidth = 0.3f;
        l->endWidth = 0.34f;
        l->texture = "Character/Arms/0";
        l->textureMode = eng::LineTextureMode::Tile;
        l->textureScale = {0.78f, 1};
        l->sortingLayerName = "Character";
        l->sortingOrder = 1;
        // An arm is a line of two points. Both are at the origin here, so it has no length until
        // other code moves them.
        l->SetPositions({{0, 0, 0}, {0, 0, 0}});
        return l;
    };
    auto* view = root->AddComponent<PlayerView>();
    view->leftHand = hand("LeftHand", left);
    view->rightHand = hand("RightHand", right);
    view->leftRender = arm("LeftArm");
    view->rightRender = arm("RightArm");
    view->body = body;
    view->renderBody = sr;
    view->skeletonHead = skel;
    view->nodeLeftHand = left;
    view->nodeRightHand = right;
    // Twelve matching looks, numbered 0 to 11. Entry 0 of each list is the picture already set on
    // the arms and the body above, so index 0 stands for the starting look.
    for (int i = 0; i < 12; ++i) {
        view->Materials.push_back("Character/Arms/" + std::to_string(i));
        view->spBodys.push_back("Character/Body/" + std::to_string(i));
    }
    return view;
}

MainMenu* BuildMenu(eng::Scene& scene, UIController& ui) {
    eng::Canvas* canvas = eng::Canvas::Create(scene, "MenuCanvas", 12);
    canvas->node()->AddComponent<CanvasScalerControl>();
    eng::Node* root = GameScreens::FullScreen(scene, canvas->node(), "MainMenu");
    // Added before any button, because the buttons below need it as the target of their clicks and
    // fill its fields.
    auto* menu = root->AddComponent<MainMenu>();
    root->AddComponent<BannerInset>();
    Logo(scene, root);

    // The layout keeps a slot for the medium-rectangle advert the menu shows: between
    // the logo and the play button, and between the two side columns. Without an
    // advert the character hangs there.
    // The advert takes the part of that room the character leaves free (MenuAdvertPlace).
    eng::RectTransform* room = GameScreens::Rect(scene, root, "MRecRoom", {0, 0}, {1, 1}, {0, (kSlotBottom - kSlotTop) * 0.5f},
                                                 {-2 * kSlotSide, -(kSlotBottom + kSlotTop)});
    // The room is the canvas height less 1280 and centred 210 above the middle, which leaves the
    // margins of 850 below and 430 above. The slot begins by filling it; MenuAdvertPlace::Lay then
    // sets the slot's anchors.
    eng::RectTransform* slot = GameScreens::Rect(scene, room->node(), "MRecSlot", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    slot->node()->AddComponent<MRecSlot>();
    // Placed on the menu's root, so it works while the menu is shown, and its OnEnable starts
    // measuring afresh when the menu comes up.
    auto* place = root->AddComponent<MenuAdvertPlace>();
    place->room = room;
    place->slot = slot;

    // Play, big, under the slot.
    BaseButton* play = MenuButton(scene, root, "PlayButton", "UI/button_green", "UI/icon_play", eng::Tr("play"), kBottom,
                                  {0, 520}, {560, 210});
    OnClick(play, menu, &MainMenu::OnPlay);

    // The cross-promotion frame between the slot and the play button.
    eng::Node* promo = GameScreens::Rect(scene, root, "CrossAdsFrame", kBottom, kBottom, {0, kPromoY},
                                         {kPromoWidth, kPromoHeight})->node();
    auto* promoEvent = promo->AddComponent<CrossAdsEvent>();
    promoEvent->container = promo;
    menu->crossAdsEvent = promoEvent;

    // The lower row: shop, room, daily reward, lucky spin.
    const Vec2 sq{170, 170};
    // The handler is kept as a member pointer, so one loop can hook up the whole row; it has to be
    // a MainMenu method that takes and returns nothing.
    struct Entry { const char* name; const char* face; const char* icon; eng::Words caption; void (MainMenu::*fn)(); };
    const Entry row[] = {{"ShopButton", "UI/button_orange", "UI/icon_shop", eng::Tr("shop"), &MainMenu::OnClickShopBtn},
                         {"RoomButton", "UI/button_blue", "UI/icon_room", eng::Tr("room"), &MainMenu::OnClickBtnRoom},
                         {"DailyButton", "UI/button_red", "UI/icon_daily", eng::Tr("daily"), &MainMenu::OnClickDailyBonus}};
    // The centres fall at -280, 0 and 280, which leaves 110 between faces of 170. A further entry
    // needs a new loop count and new spacing.
    for (int i = 0; i < 3; ++i) {
        BaseButton* b = MenuButton(scene, root, row[i].name, row[i].face, row[i].icon, row[i].caption, kBottom,
                                   {-280.0f + 280.0f * i, 250}, sq);
        OnClick(b, menu, row[i].fn);
    }

    // Right column: remove ads, bonus pack, lucky spin, beat mode.
    const Vec2 right{1, 1};
    // The column steps down by 200 with faces of 140, leaving gaps of 60. A caption reaches about
    // 53 below its face, so it just fits before the next one.
    const Vec2 side{kSideSize, kSideSize};
    BaseButton* noAds = MenuButton(scene, root, "RemoveAdsButton", "UI/button_grey", "UI/icon_noads", "", right,
                                   {-kSideX, kColumnTop}, side);
    PriceTag::Attach(noAds->node(), Product_ID::NO_ADS);
    menu->removeAdsButton = noAds;
    BaseButton* bonus = MenuButton(scene, root, "BonusButton", "UI/button_orange", "UI/icon_gift", eng::Tr("bonus"), right,
                                   {-kSideX, kColumnTop - 200}, side);
    OnClick(bonus, menu, &MainMenu::OnClickShowBonus);
    menu->btnBonus = bonus;
    BaseButton* spin = MenuButton(scene, root, "LuckySpinButton", "UI/button_blue", "UI/icon_spin", eng::Tr("spin_short"), right,
                                  {-kSideX, kColumnTop - 400}, side);
    OnClick(spin, menu, &MainMenu::OnClickLuckySpin);
    menu->btnLuckySpin = spin;

    // Left column: the settings gear and the group that folds out under it.
    const Vec2 left{0, 1};
    BaseButton* gear = MenuButton(scene, root, "SettingButton", "UI/button_grey", "UI/icon_settings", "", left,
                                  {kSideX, kColumnTop}, side);
    OnClick(gear, menu, &MainMenu::OnSetting);
    eng::Image* musicIcon = nullptr;
    eng::Image* soundIcon = nullptr;
    eng::Image* vibrateIcon = nullptr;
    // out receives the icon of a switch, whose picture must later follow its state, and is null
    // for the plain buttons. field tells which of the menu's references gets the button.
    struct Setting { const char* name; const char* icon; eng::Image** out; eng::Ref<BaseButton> MainMenu::*field; };
    const Setting settings[] = {{"MusicButton", "UI/icon_music", &musicIcon, &MainMenu::buttonMusic},
                                {"SoundButton", "UI/icon_sound", &soundIcon, &MainMenu::buttonSound},
                                {"VibrateButton", "UI/icon_vibrate", &vibrateIcon, &MainMenu::buttonVibrate},
                                {"RestoreButton", "UI/icon_restore", nullptr, &MainMenu::buttonRestore},
                                {"PolicyButton", "UI/icon_policy", nullptr, &MainMenu::buttonZeph}};
    // The group runs from -785 down to -1445 in steps of 165. With faces of 130 and no captions,
    // 35 stays free between neighbours.
    for (int i = 0; i < 5; ++i) {
        BaseButton* b = MenuButton(scene, root, settings[i].name, "UI/button_blue", settings[i].icon, "", left,
                                   {kSideX, kColumnTop - 165.0f * static_cast<float>(i + 1)}, {130, 130}, settings[i].out);
        b->node()->AddComponent<ScaleObject>();
        // These buttons get no click handler here. The menu receives each one twice, by name for
        // its own action and in the list, from top to bottom, for moving the group as a whole.
        menu->*(settings[i].field) = b;
        menu->listSettingButton.push_back(b);
    }
    // The beat mode sits where the group folds out; it hides while the group shows.
    BaseButton* beat = MenuButton(scene, root, "BeatButton", "UI/button_red", "UI/icon_beat", eng::Tr("beat"), left,
                                  {kSideX, kColumnTop - 200}, side);
    OnClick(beat, menu, &MainMenu::OnPlayVambo);
    menu->btnVambo = beat;

    // The icon pointers are filled by the loop above through settings[i].out; reading them before
    // it would store null.
    menu->musicImage = musicIcon;
    menu->musicEnableSprite = "UI/icon_music";
    menu->musicDisableSprite = "UI/icon_music_off";
    menu->soundImage = soundIcon;
    menu->soundEnableSprite = "UI/icon_sound";
    menu->soundDisableSprite = "UI/icon_sound_off";
    // Unlike music and sound, this switch is given only its image and no pair of pictures.
    menu->vibrateImage = vibrateIcon;

    // The character hangs in the world, between the logo and the play button.
    eng::Node* world = scene.CreateNode("MenuWorld");
    menu->playerView = MenuCharacter(scene, world);
    // The character does not exist yet when the component is added. While the reference is empty,
    // MenuAdvertPlace gives the slot the whole room.
    place->character = menu->playerView->node();
    root->SetActive(false);
    ui.mainMenu = menu;
    return menu;
}

void BuildLoading(eng::Scene& scene, UIController& ui) {
    eng::Canvas* canvas = eng::Canvas::Create(scene, "LoadingCanvas", 40);
    canvas->node()->AddComponent<CanvasScalerControl>();
    eng::Node* root = GameScreens::FullScreen(scene, canvas->node(), "Loading");
    auto* loading = root->AddComponent<LoadingScreen>();
    eng::Image* bg = Dim(scene, root, Color::FromBytes(92, 170, 230));
    // The backdrop also takes the taps, so they do not reach a screen lying under the loading
    // screen.
    bg->raycastTarget = true;
    // A few soft clouds drift across the sky behind the card.
    struct Puff { float x, y, size, alpha; };
    // Position is measured from the centre, and size scales a cloud of 320 by 160: the first one,
    // at 1.3, comes out 416 by 208. Smaller clouds are mostly fainter too, which makes them look
    // further away.
    const Puff puffs[] = {{-330, -260, 1.3f, 0.85f}, {360, -520, 1.0f, 0.7f}, {-300, 300, 0.8f, 0.5f},
                          {330, 560, 1.2f, 0.6f}, {-360, 860, 0.9f, 0.45f}, {300, -900, 0.8f, 0.55f}};
    for (const Puff& p : puffs) {
        eng::Image* cloud = GameScreens::ImageAt(scene, root, "Cloud", "UI/cloud", kCentre, {p.x, p.y},
                                                 {320 * p.size, 160 * p.size});
        cloud->color = Color{1, 1, 1, p.alpha};
        cloud->raycastTarget = false;
    }
    Logo(scene, root);
    eng::Image* frame = GameScreens::ImageAt(scene, root, "BarFrame", "UI/bar_frame", kBottom, {0, 520}, {820, 84});
    frame->type = eng::ImageType::Sliced;
    // 790 by 60 inside a frame of 820 by 84 leaves a rim of 15 at the sides and 12 above and
    // below. Resize the two together.
    eng::Image* fill = GameScreens::ImageAt(scene, frame->node(), "BarFill", "UI/bar_fill", kCentre, {0, 0}, {790, 60});
    // A filled image shows only the fillAmount share of its picture, so progress is one number
    // from 0 to 1 and the node keeps its size.
    fill->type = eng::ImageType::Filled;
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->fillAmount = 0;
    Title(scene, root, eng::Tr("loading"), 60, kBottom, {0, 400}, {700, 100}, Color::White(), 4);
    // The medium-rectangle advert of the services shows over this card, which holds a
    // tip for the first level when no advert fills it.
    eng::Image* ad = GameScreens::ImageAt(scene, root, "MRecCard", "UI/panel", kCentre, {0, 90}, {900, 750});
    ad->type = eng::ImageType::Sliced;
    ad->node()->AddComponent<MRecSlot>();
    Title(scene, ad->node(), eng::Tr("how_to_play"), 64, kTop, {0, -110}, {760, 100}, kGold, 5);
    // The heading and the tip are children of the card, so they move and hide together with it.
    eng::Text* tip = GameScreens::Label(scene, ad->node(), "Tip",
                                        eng::Tr("how_to_play_tip"),
                                        50, kCentre, {0, -40}, {800, 380});
    tip->color = kInk;
    loading->container = root;
    // The slider is the fill image itself and not the frame, since fillAmount is what has to
    // change.
    loading->slider = fill;
    // The native advert sits under the bar's caption, above where a banner would be.
    loading->nativeAd = NativeAdHolder::Attach(GameScreens::Rect(scene, root, "NativeAd", kBottom, kBottom, {0, 255},
                                                                 {900, 160})->node());
    root->SetActive(false);
    ui.loading = loading;
}

void BuildNotices(eng::Scene& scene, UIController& ui) {
    eng::Canvas* canvas = eng::Canvas::Create(scene, "NoticeCanvas", 35);
    // The coming-soon panel.
    eng::Node* soon = GameScreens::FullScreen(scene, canvas->node(), "ComingSoon");
    auto* popup = soon->AddComponent<ComingSoonPopup>();
    // An alpha of 150 out of 255 lets about 41 percent of the screen behind show through, while
    // taps outside the panel stop here.
    Dim(scene, soon, Color::FromBytes(38, 35, 56, 150))->raycastTarget = true;
    eng::Image* panel = GameScreens::ImageAt(scene, soon, "Panel", "UI/panel", kCentre, {0, 40}, {820, 560});
    panel->type = eng::ImageType::Sliced;
    eng::Image* cap = GameScreens::ImageAt(scene, panel->node(), "Header", "UI/panel_header", kTop, {0, 10}, {700, 150});
    cap->type = eng::ImageType::Sliced;
    popup->header = Title(scene, cap->node(), eng::Tr("coming_soon"), 60, kCentre, {0, 4}, {560, 130}, Color::White(), 4);
    eng::Text* msg = GameScreens::Label(scene, panel->node(), "Message", "", 48, kCentre, {0, 20}, {720, 220});
    msg->color = kInk;
    // The longest of the screens it names stands in for each.
    msg->mayShow = {"feature_not_built"};
    msg->keyArgs = {eng::StringTable::Get("the_optimal_choice_pack")};
    popup->message = msg;
    BaseButton* ok = MenuButton(scene, panel->node(), "OkButton", "UI/button_green", "UI/icon_next", eng::Tr("ok"), kBottom, {0, 120}, {380, 150});
    OnClick(ok, popup, &ComingSoonPopup::OnClickClose);
    // The container is the panel alone, so an effect applied to it leaves the dim layer as it is.
    popup->container = panel->node();
    soon->SetActive(false);
    ui.comingSoonPopup = popup;

    // The offline notice: above everything, no button (it closes when the network is back).
    eng::Node* off = GameScreens::FullScreen(scene, canvas->node(), "NoInternet");
    auto* notice = off->AddComponent<NoInternetPopup>();
    // The group sits on the notice's root, so its alpha fades the dim layer and the panel as one.
    auto* group = off->AddComponent<eng::CanvasGroup>();
    // NoInternetPopup::OnOpen fades from whatever alpha it finds, so this zero is where the first
    // fade begins.
    group->alpha = 0;
    Dim(scene, off, Color::FromBytes(38, 35, 56, 190))->raycastTarget = true;
    eng::Image* p2 = GameScreens::ImageAt(scene, off, "Panel", "UI/panel", kCentre, {0, 40}, {820, 480});
    p2->type = eng::ImageType::Sliced;
    Title(scene, p2->node(), eng::Tr("no_internet"), 72, kTop, {0, -110}, {700, 110}, kGold, 5);
    eng::Text* m2 = GameScreens::Label(scene, p2->node(), "Message", eng::Tr("check_your_connection"),
                                       44, kCentre, {0, -40}, {720, 200});
    m2->color = kInk;
    // Without this reference OnOpen would switch the node on and return before the fade, leaving
    // the notice at alpha 0.
    notice->_container = group;
    off->SetActive(false);
    ui.noInternetPopup = notice;
}

}  // namespace

// The menu, loading and notice builders each store their result in ui, so a second call would
// create a second set of nodes and point ui at the new one.
void MenuScreens::Build(eng::Scene& scene, UIController& ui) {
    BuildMenu(scene, ui);
    LevelSelectScreen::Build(scene, ui);
    BuildLoading(scene, ui);
    BuildNotices(scene, ui);
}
