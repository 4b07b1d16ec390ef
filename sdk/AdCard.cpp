/*
 * Show builds a full-screen card and returns it; Update counts down and, for a scripted outcome,
 * closes the card by itself. Close and OnDestroy are the two ways to end: whichever comes first
 * sets ended_, lowers live_ and reports watchedToEnd through onEnd_ once. Refresh redraws the
 * texts and the button from the current state.
 */
#include "sdk/AdCard.h"

#include "engine/core/TypeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/SdkOverlay.h"

namespace sdk {

GLOAM_DEFINE_COMPONENT(AdCard)

using eng::UiBuilder;

AdCard* AdCard::Show(const Request& request, std::optional<AdOutcome> scripted, std::function<void(bool)> onEnd) {
    const bool rewarded = request.rewarded;
    eng::Node* root = SdkOverlay::Root(SdkOverlay::Layer::FullScreen);
    // Without an overlay root no card exists and onEnd is not called; the caller has to check for
    // null.
    if (!root) return nullptr;
    const SdkLook& look = SdkOverlay::Look();
    eng::Node* cardNode = UiBuilder::Fill(root, "AdCard");
    // The whole screen goes under the advert and takes every tap.
    UiBuilder::AddImage(cardNode, "", look.dim);
    auto* card = cardNode->AddComponent<AdCard>();
    card->rewarded = rewarded;
    // A negative length is treated as zero.
    card->remaining = card->total = std::max(0.0, request.seconds);
    // Balanced by one decrement in either Close or OnDestroy, with ended_ preventing a second.
    ++live_;
    card->scripted = scripted;
    card->onEnd_ = std::move(onEnd);

    eng::Node* body = UiBuilder::Panel(cardNode, "Panel", request.network + " test advert", look.panel, {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {0, 20}, {900, 1360}, {0.5f, 0.5f});
    // The advert itself: a picture on a bright backdrop, what it is, and the countdown.
    eng::Node* frame = UiBuilder::Create(body, "Picture", {0, 1}, {1, 1}, {0, -20}, {-40, 700}, {0.5f, 1});
    // The network's colour, so two networks' cards differ at a glance.
    UiBuilder::AddImage(frame, look.stripFrame, eng::Color::Lerp(look.paper, request.accent, 0.35f).WithAlpha(1),
                        eng::ImageType::Sliced)
        ->raycastTarget = false;
    if (!look.picture.empty()) {
        eng::Image* pic = UiBuilder::AddImage(UiBuilder::At(frame, "Art", {0, 30}, {420, 420}), look.picture);
        pic->preserveAspect = true;
        pic->raycastTarget = false;
    }
    eng::Text* kind =
        UiBuilder::AddText(UiBuilder::Create(frame, "Kind", {0, 0}, {1, 0}, {0, 70}, {-60, 90}),
                           request.network + " - " +
                               (rewarded ? std::string("rewarded video")
                                         : request.format == "app open" ? std::string("app open") : std::string("interstitial")),
                           56, look.ink);
    // One line, shrunk to fit: a long network name with "rewarded video" ran out of
    // the box on two lines.
    kind->wrap = false;
    // The size may fall from 56 to 28 to keep the text on its line.
    kind->bestFit = true;
    kind->maxSize = 56;
    kind->minSize = 28;

    eng::Node* pill = UiBuilder::At(body, "Countdown", {0, -150}, {300, 150});
    UiBuilder::AddImage(pill, look.badge.sprite, eng::Color::White(), eng::ImageType::Sliced)->raycastTarget = false;
    card->count_ = UiBuilder::AddText(UiBuilder::Fill(pill, "Seconds", 8), "", 84, look.badge.labelColor,
                                      look.badge.outlineWidth, look.badge.outlineColor);
    eng::Text* note = UiBuilder::AddText(UiBuilder::Create(body, "Note", {0, 0}, {1, 0}, {0, 250}, {-60, 90}), "",
                                         48, look.muted);
    note->wrap = false;  // one line, shrunk to fit
    note->bestFit = true;
    note->maxSize = 48;
    note->minSize = 28;
    card->note_ = note;
    eng::Button* close = UiBuilder::PillButton(body, "Close", look.secondary, "Close", look.closeIcon, {0, -560},
                                               {420, 140});
    card->closeButton_ = close->node();
    eng::Ref<AdCard> self(card);
    close->onClick.AddListener([self] {
        if (AdCard* c = self.Get()) c->Close();
    });
    // The countdown and note were created empty, so they are filled here before the first Update.
    card->Refresh();
    return card;
}

void AdCard::Refresh() {
    // Rounds up, so 4.2 seconds left reads 5 and 0 appears only at the end. The tiny subtraction
    // keeps rounding error from turning 3.0000000001 into 4.
    if (eng::Text* t = count_.Get())
        t->SetText(remaining > 0 ? std::to_string(static_cast<int>(std::ceil(remaining - 1e-9))) : "0");
    if (eng::Text* n = note_.Get()) {
        // An interstitial may be closed at any moment, while a rewarded card's note follows
        // watchedToEnd, so Update sets that flag before calling Refresh.
        if (!rewarded) n->SetText(remaining > 0 ? "Close any time" : "Thanks for watching");
        else n->SetText(watchedToEnd ? "Reward earned!" : "Watch to the end for your reward");
    }
    // Once it has run out, closing is the way on: the button takes the game's go-on colour.
    if (remaining <= 0)
        if (eng::Node* close = closeButton_.Get())
            if (auto* face = close->GetComponent<eng::Image>()) face->SetSprite(SdkOverlay::Look().primary.sprite);
}

void AdCard::Update() {
    if (ended_) return;
    // Unscaled time keeps the countdown going while the game is paused.
    double dt = eng::Time::unscaledDeltaTime();
    shownFor += dt;
    if (remaining > 0) {
        // Clamped so the countdown lands exactly on zero; after that this block is skipped and the
        // texts stay as they are.
        remaining = std::max(0.0, remaining - dt);
        if (remaining <= 0) watchedToEnd = true;
        Refresh();
    }
    // With no script, the card waits for its button or for the scene to be torn down, even after
    // the countdown.
    if (!scripted) return;
    // A scripted completion closes when the countdown ends. Other outcomes close early, at half
    // the length but no later than one second: a 30-second card after 1 second, a 1-second card
    // after 0.5.
    if (*scripted == AdOutcome::Completed && remaining <= 0) Close();
    else if (*scripted != AdOutcome::Completed && shownFor >= std::min(1.0, total / 2)) Close();
}

void AdCard::Close() {
    if (ended_) return;
    // Set before the callback runs, so a Close made from inside it returns at once.
    ended_ = true;
    --live_;
    if (auto end = std::move(onEnd_)) {
        // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
        onEnd_ = nullptr;
        end(watchedToEnd);
    }
    // Last, because the callback runs while the card still exists. The OnDestroy that follows
    // finds ended_ set and reports nothing more.
    if (eng::Scene* s = scene()) s->Destroy(node());
}

void AdCard::OnDestroy() {
    // Torn down with the scene while showing: the advert ends unwatched, once.
    if (ended_) return;
    ended_ = true;
    --live_;
    if (auto end = std::move(onEnd_)) {
        onEnd_ = nullptr;
        // Passes the flag as it stands: a card torn down after its countdown ran out still reports
        // true.
        end(watchedToEnd);
    }
}

}  // namespace sdk
