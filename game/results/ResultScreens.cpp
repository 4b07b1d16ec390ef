/*
 * Assembles the win and revive popups node by node under a canvas, using the GameScreens helpers
 * for rectangles, images, labels and buttons. Each builder creates the root and its popup
 * component first, so that buttons can be bound to that component's methods as they are made. It
 * then stores the parts the component needs in its fields, switches the root off and returns the
 * component. Positions are offsets from an anchor on the parent, so parents have to exist before
 * their children.
 */
#include "game/results/ResultScreens.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/GameScreens.h"
#include "game/widgets/OnClick.h"
#include "game/results/RevivePopup.h"
#include "game/widgets/MRecSlot.h"
#include "game/widgets/NativeAdHolder.h"
#include "game/results/WinPopup.h"
#include "game/results/WinAdvertLayout.h"

using eng::Color;
using eng::Vec2;

namespace {
// Anchors are fractions of the parent, with y going from 0 at the bottom to 1 at the top, so a
// negative y offset from kTop leads down into the popup.
const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
const Color kInk = Color::FromBytes(38, 35, 56);

// Returns the label it was given, so it can wrap the call that creates one.
eng::Text* Outlined(eng::Text* t, Color fill, float outline) {
    t->color = fill;
    t->outlineColor = kInk;
    t->outlineWidth = outline;
    return t;
}
}  // namespace

WinPopup* ResultScreens::BuildWin(eng::Scene& scene, eng::Node* canvas) {
    eng::Node* popup = GameScreens::FullScreen(scene, canvas, "Win");
    auto* win = popup->AddComponent<WinPopup>();
    auto* group = popup->AddComponent<eng::CanvasGroup>();
    // Two cards: the cheer at the top and the ways on at the bottom. Between them the
    // zoomed finish shows through, or the medium-rectangle advert when one fills.
    eng::Image* dim = GameScreens::ImageAt(scene, popup, "Dim", "", kCentre, {0, 0}, {0, 0});
    // Stretched over the whole popup, so the zero size given at creation does not matter.
    dim->node()->GetComponent<eng::RectTransform>()->Stretch();
    dim->color = Color::FromBytes(38, 35, 56, 110);
    // Anchored across the full width with a size of -100, a card is 100 narrower than the popup:
    // 980 in a width of 1080, with 50 free on each side. The pivot lies on the anchored edge, so y
    // is the gap to that edge: Panel covers 250 to 670 below the top, Buttons 150 to 510 above the
    // bottom.
    auto card = [&](const char* name, Vec2 anchor, float y, float height) {
        eng::RectTransform* r = GameScreens::Rect(scene, popup, name, {0, anchor.y}, {1, anchor.y}, {0, y}, {-100, height},
                                                  {0.5f, anchor.y});
        eng::Image* img = r->node()->AddComponent<eng::Image>();
        img->SetSprite("UI/panel");
        img->type = eng::ImageType::Sliced;
        return r->node();
    };
    eng::Node* panel = card("Panel", kTop, -250, 420);
    eng::Node* lower = card("Buttons", kBottom, 150, 360);
    eng::Image* cap = GameScreens::ImageAt(scene, panel, "Header", "UI/panel_header", kTop, {0, 60}, {800, 140});
    cap->type = eng::ImageType::Sliced;
    Outlined(GameScreens::Label(scene, cap->node(), "HeaderText", eng::Tr("level_complete"), 64, kCentre, {0, 4}, {640, 120}),
             Color::White(), 4);
    for (int i = 0; i < 3; ++i) {
        // The x values come out as -170, 0 and 170; the middle star is larger and sits 25 higher
        // than its neighbours.
        float x = (i - 1) * 170.0f, y = i == 1 ? -150.0f : -175.0f, size = i == 1 ? 150.0f : 120.0f;
        GameScreens::ImageAt(scene, panel, "Star" + std::to_string(i), "UI/icon_star", kTop, {x, y}, {size, size})
            ->raycastTarget = false;
    }

    // Below the advert slot: the rewarded payout and next side by side (next moves to
    // the middle when there is no payout to offer), then the row of small ways on.
    eng::Button* getIt = GameScreens::IconButton(scene, lower, "GetItButton", "UI/button_orange", "UI/icon_ads",
                                                 eng::Tr("get_200"), kBottom, {-215, 245}, {420, 140});
    OnClick(getIt, win, &WinPopup::OnClickGetIt);
    // With centres 215 to either side of the middle and a width of 420, the two buttons leave a
    // gap of 10.
    eng::Button* next = GameScreens::IconButton(scene, lower, "NextButton", "UI/button_green", "UI/icon_next", eng::Tr("next"),
                                                kBottom, {215, 245}, {420, 140});
    OnClick(next, win, &WinPopup::OnClickNextLevel);
    // What next pays, as a tag on the button itself: the coins come when it is tapped,
    // so the counter above still reads what the player has until then.
    eng::Image* tag = GameScreens::ImageAt(scene, next->node(), "Reward", "UI/panel", {1, 1}, {-70, 0}, {200, 80});
    tag->type = eng::ImageType::Sliced;
    // The tag, the coin and the amount all lie over the next button, so each lets taps through to
    // it.
    tag->raycastTarget = false;
    GameScreens::ImageAt(scene, tag->node(), "Coin", "UI/icon_coin", {0, 0.5f}, {38, 0}, {60, 60})->raycastTarget = false;
    eng::Text* amount = GameScreens::Label(scene, tag->node(), "Amount", "+50", 52, kCentre, {28, 2}, {130, 76});
    Outlined(amount, Color::FromBytes(255, 204, 64), 4);
    amount->raycastTarget = false;
    // Each row pairs a button's look with the WinPopup method it calls, so one loop can build them
    // all. The loop counts to 4 and takes row 3 as the beat button, so both numbers have to follow
    // when the table changes.
    struct Small { const char* name; const char* face; const char* icon; void (WinPopup::*fn)(); };
    const Small row[] = {{"WinReplayButton", "UI/button_blue", "UI/icon_replay", &WinPopup::OnClickReplayLevel},
                         {"WinSelectLevelButton", "UI/button_blue", "UI/icon_home", &WinPopup::OnClickSelectLevel},
                         {"WinRoomButton", "UI/button_blue", "UI/icon_room", &WinPopup::OnClickedButtonRoom},
                         {"WinBeatButton", "UI/button_red", "UI/icon_beat", &WinPopup::OnPlayVambo}};
    eng::Button* beat = nullptr;
    for (int i = 0; i < 4; ++i) {
        // The x values are -270, -90, 90 and 270, which leaves gaps of 40 between buttons 140
        // wide.
        eng::Button* b = GameScreens::IconButton(scene, lower, row[i].name, row[i].face, row[i].icon, "", kBottom,
                                                 {-270.0f + 180.0f * i, 90}, {140, 120});
        OnClick(b, win, row[i].fn);
        if (i == 3) beat = b;
    }
    // The native advert just under the cheer; the room left between it and the buttons
    // is shared by the celebrating character (the camera puts it in its band) and the
    // medium rectangle.
    win->nativeAd = NativeAdHolder::Attach(
        GameScreens::Rect(scene, popup, "WinNativeAd", kTop, kTop, {0, -770}, {880, 160})->node());
    // The two rectangles made for it have no size yet; layout keeps the references through which
    // they can be placed.
    auto* layout = popup->AddComponent<WinAdvertLayout>();
    layout->figureBand = GameScreens::Rect(scene, popup, "WinFigureBand", kTop, kTop, {0, 0}, {0, 0});
    layout->mrecSlot = GameScreens::Rect(scene, popup, "WinMRecSlot", kTop, kTop, {0, 0}, {0, 0});
    layout->mrecSlot->node()->AddComponent<MRecSlot>();
    win->layout = layout;
    eng::Node* slot = GameScreens::Rect(scene, panel, "WinCrossAds", kBottom, kBottom, {0, -80}, {700, 120})->node();
    slot->SetActive(false);

    // container is the group on the popup's root, so it takes in the dim and both cards.
    win->container = group;
    win->getItButton = getIt->node();
    win->nextButton = next->node();
    win->VamboButton = beat->node();
    win->rewardText = amount;
    win->crossAds = slot;
    // Switched off at the end, so the popup is complete but stays unseen until something opens it.
    popup->SetActive(false);
    return win;
}

RevivePopup* ResultScreens::BuildRevive(eng::Scene& scene, eng::Node* canvas) {
    eng::Node* popup = GameScreens::FullScreen(scene, canvas, "Revive");
    auto* revive = popup->AddComponent<RevivePopup>();
    eng::Node* panel = GameScreens::PopupFrame(scene, popup, eng::Tr("revive_question"), {820, 900});
    // The count-down ring fills as the five seconds run.
    eng::Image* track = GameScreens::ImageAt(scene, panel, "RingTrack", "UI/ring", kTop, {0, -330}, {280, 280});
    // A faint full ring under the coloured one, with the same sprite, place and size, marks the
    // part still to be filled.
    track->color = Color(0, 0, 0, 0.15f);
    track->raycastTarget = false;
    eng::Image* ring = GameScreens::ImageAt(scene, panel, "Ring", "UI/ring", kTop, {0, -330}, {280, 280});
    // RevivePopup writes the count-down's progress into fillAmount, and the Filled type turns that
    // into an arc: at 0.4 the ring is two fifths round and the label reads 3.
    ring->type = eng::ImageType::Filled;
    ring->fillMethod = eng::FillMethod::Radial360;
    ring->fillAmount = 0;
    ring->color = Color::FromBytes(255, 120, 80);
    ring->raycastTarget = false;
    // Starts at 5, which is what SecondsLeft gives for a progress of 0.
    eng::Text* seconds = GameScreens::Label(scene, ring->node(), "Seconds", "5", 110, kCentre, {0, 0}, {200, 160});
    seconds->color = Color::FromBytes(255, 120, 80);
    seconds->outlineColor = kInk;
    seconds->outlineWidth = 3;
    seconds->raycastTarget = false;
    eng::Text* ask = GameScreens::Label(scene, panel, "Ask", eng::Tr("try_again_from_where_you_let_go"), 50, kCentre, {0, -40},
                                        {700, 140});
    ask->color = kInk;
    eng::Button* yes = GameScreens::IconButton(scene, panel, "ReviveButton", "UI/button_green", "UI/icon_ads", eng::Tr("revive"),
                                               kBottom, {0, 200}, {460, 160});
    OnClick(yes, revive, &RevivePopup::OnReviverButtonClick);
    eng::Text* no = GameScreens::Label(scene, panel, "NoThanks", eng::Tr("no_thanks"), 44, kBottom, {0, 70}, {400, 80});
    no->color = Color::FromBytes(110, 118, 144);
    // The label serves as its own button with no face image behind it, so the text itself has to
    // catch the taps.
    no->raycastTarget = true;
    // RevivePopup looks for the Button on the btnNoThanks node to block taps until the label has
    // grown in, so it has to sit on this node and not on a child.
    auto* noButton = no->node()->AddComponent<eng::Button>();
    // The end of the count-down calls OnExit too, so both ways of declining run the same code.
    OnClick(noButton, revive, &RevivePopup::OnExit);
    revive->nativeAd = NativeAdHolder::Attach(
        GameScreens::Rect(scene, popup, "ReviveNativeAd", kCentre, kCentre, {0, -560}, {880, 160})->node());
    revive->btnNoThanks = no->node();
    revive->imagefill = ring;
    revive->secondsText = seconds;
    revive->container = panel;
    popup->SetActive(false);
    return revive;
}
