/*
 * Shows a native test advert inside its own node and reports its revenue. Fetch posts a delayed
 * task that leaves its result in a shared Answer; Update picks that up on a later frame, builds
 * the card if there is none and calls Reveal. Reveal sets the card's visibility and reports each
 * filled advert through onPaid once, when it is first on screen. The count of answered fetches is
 * shared by all views, so failures and revenue values are dealt out across them until ResetRun.
 */
#include "sdk/NativeAdView.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/SdkConfig.h"
#include "sdk/SdkOverlay.h"
#include "sdk/SdkThread.h"

namespace sdk {

GLOAM_DEFINE_COMPONENT(NativeAdView)

using eng::UiBuilder;

namespace {
// The native-ad SDK serves what the AdMob stand-in is configured to.
constexpr const char* kNetworkKey = "admob";
constexpr const char* kNetworkName = "AdMob";
const eng::Color kAccent = eng::Color::FromBytes(66, 133, 244);
// Its fetches take the network's failures in turn, one after another.
int& FetchesAnswered() {
    static int n = 0;
    return n;
}
}  // namespace

void NativeAdView::ResetRun() {
    totalImpressions_ = 0;
    FetchesAnswered() = 0;
}

void NativeAdView::Fetch() {
    const int fetch = ++fetches_;
    // The task shares ownership of the Answer and does not touch the view, so it can finish after
    // the view has been destroyed.
    std::shared_ptr<Answer> answer = answer_;
    const NetworkConfig n = SdkConfig::Current().Network(kNetworkKey);
    SdkThread::Get().Post(n.loadDelay, [answer, fetch] {
        // Only the delay comes from the settings at the time of the fetch; the outcome follows
        // those in force when the answer is made.
        const NetworkConfig now = SdkConfig::Current().Network(kNetworkKey);
        const int answered = FetchesAnswered()++;
        std::lock_guard lock(answer->mutex);
        answer->ready = true;
        answer->fetch = fetch;
        // With failLoads at 2, answers 0 and 1 fail with "network error". Answer 2 is filled if
        // both fill and banners are on, and otherwise reports "no fill".
        answer->filled = answered >= now.failLoads && now.fill && now.banners;
        answer->error = answered < now.failLoads ? "network error" : "no fill";
        answer->currency = now.currency;
        const int fills = answered - now.failLoads;
        // Revenue values are used in turn: with failLoads 2 and three values, answers 2, 3 and 4
        // take the first, second and third, and answer 5 the first again. The test for a negative
        // fills must come before the cast, which would turn it into a huge index.
        answer->micros = now.revenueMicros.empty() || fills < 0
                             ? 0
                             : now.revenueMicros[static_cast<size_t>(fills) % now.revenueMicros.size()];
    });
}

void NativeAdView::Update() {
    {
        std::lock_guard lock(answer_->mutex);
        // Reveal runs even on frames without an answer, so an advert loaded while out of sight is
        // paid for once it appears.
        if (!answer_->ready) return Reveal();
        answer_->ready = false;
        // Only the newest fetch counts; an older answer arriving late is dropped.
        if (answer_->fetch != fetches_) return;
        if (!answer_->filled) {
            eng::Log::Debug("sdk") << kNetworkName << " native advert failed to load: " << answer_->error;
            // A failed fetch leaves loaded_ and the card alone, so an earlier advert stays up.
            return;
        }
        micros_ = answer_->micros;
        currency_ = answer_->currency;
    }
    loaded_ = true;
    // Each filled fetch is a new advert and may earn again, although it reuses the same card.
    paidForThis_ = false;
    Build();
    Reveal();
}

// A fetched advert counts as shown (and is paid for) the first frame it is on screen.
void NativeAdView::Reveal() {
    if (eng::Node* c = card_.Get()) c->SetActive(loaded_ && !hidden_);
    if (!loaded_ || paidForThis_ || !IsShowing()) return;
    // Set before onPaid is called, so a callback that calls Show, and through it Reveal, cannot be
    // paid twice for one advert.
    paidForThis_ = true;
    ++impressions_;
    ++totalImpressions_;
    if (onPaid) onPaid(micros_, currency_);
}

void NativeAdView::Show() {
    hidden_ = false;
    Reveal();
}

void NativeAdView::Hide() {
    hidden_ = true;
    if (eng::Node* c = card_.Get()) c->SetActive(false);
}

bool NativeAdView::IsShowing() const {
    const eng::Node* c = card_.Get();
    // The view's own node must be active in the hierarchy too: an advert on a closed screen earns
    // nothing until that screen opens.
    return loaded_ && !hidden_ && c && node() && node()->ActiveInHierarchy();
}

void NativeAdView::Build() {
    // The card's texts do not depend on the answer, so later fetches keep the one already built.
    if (card_.Get()) return;
    const SdkLook& look = SdkOverlay::Look();
    eng::Node* card = UiBuilder::Fill(node(), "NativeCard");
    UiBuilder::AddImage(card, look.stripFrame, eng::Color::Lerp(look.paper, kAccent, 0.3f).WithAlpha(1),
                        eng::ImageType::Sliced)
        ->raycastTarget = false;
    if (!look.picture.empty()) {
        eng::Image* pic = UiBuilder::AddImage(UiBuilder::Create(card, "Icon", {0, 0.5f}, {0, 0.5f}, {110, 0}, {150, 150}),
                                              look.picture);
        pic->preserveAspect = true;
        pic->raycastTarget = false;
    }
    eng::Text* title = UiBuilder::AddText(UiBuilder::Create(card, "Headline", {0, 0.5f}, {1, 1}, {-25, -10}, {-450, -20}),
                                          std::string(kNetworkName) + " native advert", 44, look.ink);
    title->bestFit = true;
    title->minSize = 24;
    title->maxSize = 44;
    title->wrap = false;
    eng::Text* body = UiBuilder::AddText(UiBuilder::Create(card, "Body", {0, 0}, {1, 0.5f}, {-25, 10}, {-450, -20}),
                                         "A test app you could install", 34, look.muted);
    body->bestFit = true;
    body->minSize = 20;
    body->maxSize = 34;
    body->wrap = false;
    eng::Button* install = UiBuilder::PillButton(card, "Install", look.primary, "INSTALL", "", {0, 0}, {200, 90});
    UiBuilder::Place(install->node(), {1, 0.5f}, {1, 0.5f}, {-130, 0}, {200, 90});
    // A tap on the button is only logged and opens nothing.
    install->onClick.AddListener([] { eng::Log::Info("sdk") << kNetworkName << " native advert clicked (test)"; });
    eng::Node* tag = UiBuilder::Create(card, "AdTag", {0, 1}, {0, 1}, {50, -30}, {80, 44});
    UiBuilder::AddImage(tag, look.badge.sprite, eng::Color::White(), eng::ImageType::Sliced)->raycastTarget = false;
    UiBuilder::AddText(UiBuilder::Fill(tag, "Text", 4), "AD", 28, look.badge.labelColor, 2, look.badge.outlineColor);
    card_ = card;
}

// Dropping the callback releases what it captured and keeps a later Reveal from calling it.
void NativeAdView::OnDestroy() { onPaid = nullptr; }

}  // namespace sdk
