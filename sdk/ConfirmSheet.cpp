/*
 * Asks the player to confirm a purchase and reports the result through one callback. Show builds
 * the sheet on the overlay's full-screen layer and stores the callback; a button, the scripted
 * timer in Update or the sheet's destruction then settles it. All three routes check `answered_`,
 * so the first one wins and the rest do nothing.
 */
#include "sdk/ConfirmSheet.h"

#include "engine/core/TypeBuilder.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/SdkOverlay.h"

namespace sdk {

GLOAM_DEFINE_COMPONENT(ConfirmSheet)

using eng::UiBuilder;

namespace {
// Measured in real seconds since the sheet opened; used only when a scripted answer was given.
constexpr double kScriptedAnswerSeconds = 0.5;
}

bool ConfirmSheet::IsShowing() {
    eng::Scene* scene = eng::Scene::Current();
    return scene && scene->FindObjectOfType<ConfirmSheet>();
}

ConfirmSheet* ConfirmSheet::Show(const std::string& title, const std::string& description, const std::string& price,
                                 std::optional<bool> scriptedBuy, std::function<void(bool)> onAnswer) {
    eng::Node* root = SdkOverlay::Root(SdkOverlay::Layer::FullScreen);
    // No sheet means `onAnswer` is dropped without being called, so the caller has to handle a
    // null result itself.
    if (!root) return nullptr;
    const SdkLook& look = SdkOverlay::Look();
    eng::Node* n = UiBuilder::Fill(root, "ConfirmSheet");
    UiBuilder::AddImage(n, "", look.dim);
    auto* sheet = n->AddComponent<ConfirmSheet>();
    sheet->scriptedBuy = scriptedBuy;
    sheet->onAnswer_ = std::move(onAnswer);

    eng::Node* body = UiBuilder::Panel(n, "Panel", "Confirm purchase", look.panel, {0, 0}, {1, 0}, {0, 40},
                                       {-60, 820}, {0.5f, 0});
    UiBuilder::AddText(UiBuilder::Create(body, "Title", {0, 1}, {1, 1}, {0, -40}, {-40, 100}, {0.5f, 1}), title, 64,
                       look.ink);
    UiBuilder::AddText(UiBuilder::Create(body, "Description", {0, 1}, {1, 1}, {0, -150}, {-60, 130}, {0.5f, 1}),
                       description, 44, look.muted);
    eng::Node* pill = UiBuilder::Create(body, "Price", {0.5f, 1}, {0.5f, 1}, {0, -300}, {360, 120}, {0.5f, 1});
    UiBuilder::AddImage(pill, look.badge.sprite, eng::Color::White(), eng::ImageType::Sliced)->raycastTarget = false;
    UiBuilder::AddText(UiBuilder::Fill(pill, "Text", 8), price, 64, look.badge.labelColor, look.badge.outlineWidth,
                       look.badge.outlineColor);
    UiBuilder::AddText(UiBuilder::Create(body, "Note", {0, 0}, {1, 0}, {0, 240}, {-60, 70}),
                       "Test store: no money changes hands", 36, look.muted);
    // Both buttons hold a Ref instead of a raw pointer, so a click that arrives after the sheet
    // has gone finds null.
    eng::Ref<ConfirmSheet> self(sheet);
    eng::Button* cancel = UiBuilder::PillButton(body, "Cancel", look.secondary, "Cancel", "", {-220, -250}, {380, 140});
    cancel->onClick.AddListener([self] {
        if (ConfirmSheet* s = self.Get()) s->Answer(false);
    });
    eng::Button* buy = UiBuilder::PillButton(body, "Buy", look.primary, "Buy", "", {220, -250}, {380, 140});
    buy->onClick.AddListener([self] {
        if (ConfirmSheet* s = self.Get()) s->Answer(true);
    });
    return sheet;
}

void ConfirmSheet::Update() {
    // Unscaled time keeps the countdown running while the game's time scale is zero. With frames
    // of 0.2 seconds the total goes 0.2, 0.4, 0.6, and the third frame answers.
    shownFor += eng::Time::unscaledDeltaTime();
    // The first test asks whether a scripted answer exists, not what it is: a scripted false still
    // answers, as a cancel.
    if (scriptedBuy && shownFor >= kScriptedAnswerSeconds) Answer(*scriptedBuy);
}

void ConfirmSheet::Answer(bool bought) {
    if (answered_) return;
    // Set before the callback runs, so a callback that leads back here or to OnDestroy cannot
    // cause a second answer.
    answered_ = true;
    // Moved into a local so that the sheet no longer holds the callback, or what it captured,
    // while it runs.
    if (auto answer = std::move(onAnswer_)) {
        onAnswer_ = nullptr;
        answer(bought);
    }
    if (eng::Scene* s = scene()) s->Destroy(node());
}

void ConfirmSheet::OnDestroy() {
    // Gone with the scene before an answer: as Cancel, so nothing is charged.
    if (answered_) return;
    // Reached only when neither a button nor the script answered; after a normal answer the check
    // above has already returned.
    answered_ = true;
    if (auto answer = std::move(onAnswer_)) {
        onAnswer_ = nullptr;
        answer(false);
    }
}

}  // namespace sdk
