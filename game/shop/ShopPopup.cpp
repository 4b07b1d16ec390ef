/*
 * Runs the appearance shop: it pauses play on opening, hands each cell its item and a callback,
 * equips what a cell reports, and restores play on closing. A tap travels from the cell through
 * the callback of SetUpCells to an OnSelected method, which changes GameController first and then
 * refreshes the cells. allowClickClose ties OnOpen and OnExit together, since it turns true only
 * when the shop is really shown and OnExit does nothing further without it. Choosing a special
 * level leaves through the same OnExit before the level starts.
 */
#include "game/shop/ShopPopup.h"

#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/meta/EventDispacher.h"
#include "game/meta/EventName.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/puzzle/SpecialLevels.h"
#include "game/services/Bridge.h"
#include "game/coins/CoinFly.h"
#include "game/hud/GamePlay.h"
#include "game/shop/ItemArms.h"
#include "game/shop/ItemHandShop.h"
#include "game/shop/ItemSpecialLevel.h"
#include "game/shop/ItemThemeShop.h"
#include "game/menu/MainMenu.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(ShopPopup)

void ShopPopup::Reflect(eng::TypeBuilder<ShopPopup>& t) {
    t.Field("buttonBack", &ShopPopup::buttonBack)
        .Field("removeAdsButton", &ShopPopup::removeAdsButton)
        .Field("ToggleSkins", &ShopPopup::ToggleSkins)
        .Field("ToggleTheme", &ShopPopup::ToggleTheme)
        .Field("toggleHand", &ShopPopup::toggleHand)
        .Field("skin", &ShopPopup::skin)
        .Field("theme", &ShopPopup::theme)
        .Field("hand", &ShopPopup::hand)
        .Field("listItemSkins", &ShopPopup::listItemSkins)
        .Field("listItemThemes", &ShopPopup::listItemThemes)
        .Field("listItemHands", &ShopPopup::listItemHands)
        .Field("listItemSpecialLevels", &ShopPopup::listItemSpecialLevels);
}

namespace {
bool MenuActive() {
    // Any missing link, from the controller to the screen, counts as not active.
    auto* ui = UIController::Instance;
    MainMenu* m = ui ? ui->mainMenu.Get() : nullptr;
    return m && m->node()->ActiveInHierarchy();
}
bool HudActive() {
    auto* ui = UIController::Instance;
    GamePlay* g = ui ? ui->gamePlay.Get() : nullptr;
    return g && g->node()->ActiveInHierarchy();
}
// Connects a toggle to a ShopPopup method taking the new state. The listener holds a Ref, so a
// change after the shop is gone does nothing, and a toggle absent from the layout is skipped.
template <class F> void Wire(eng::Toggle* t, ShopPopup* shop, F fn) {
    if (!t) return;
    eng::Ref<ShopPopup> ref(shop);
    t->onValueChanged.AddListener([ref, fn](bool on) {
        if (auto* s = ref.Get()) (s->*fn)(on);
    });
}
}  // namespace

// Wired on first use: the layout sets the references after the component is added.
void ShopPopup::EnsureWired() {
    // OnOpen calls this on every opening. Without the flag each one would add another set of
    // listeners, and the third opening would run OnExit three times for one tap.
    if (*wired_) return;
    *wired_ = true;
    eng::Ref<ShopPopup> self(this);
    if (auto* b = buttonBack.Get()) b->onClick.AddListener([self] {
            if (auto* s = self.Get()) s->OnExit();
        });
    if (auto* b = removeAdsButton.Get()) b->onClick.AddListener([self] {
            if (auto* s = self.Get()) s->OnRemoveAds();
        });
    Wire(ToggleSkins.Get(), this, &ShopPopup::OnShowSkins);
    Wire(ToggleTheme.Get(), this, &ShopPopup::OnShowTheme);
    Wire(toggleHand.Get(), this, &ShopPopup::OnShowHand);
}

void ShopPopup::OnOpen() {
    EnsureWired();
    eng::Time::SetTimeScale(0);
    if (auto* gc = GameController::Instance) gc->IsLockHande = true;
    RemoveAdsButtonState(SectionSettings::RemoveAds());
    eng::Ref<ShopPopup> self(this);
    // The shop appears and becomes closable in the same step, which the screen fade runs when
    // there is a UIController and which runs at once when there is none.
    auto under = [self] {
        ShopPopup* s = self.Get();
        if (!s) return;
        s->allowClickClose = true;
        s->node()->SetActive(true);
    };
    if (auto* ui = UIController::Instance) ui->StartFadeScreen(under);
    else under();
    SetUpCells();
    CoinFly::HideCounter();
    if (Bridge* bridge = Bridge::Instance()) {
        if (MenuActive()) bridge->HideMRecAd();
        if (HudActive()) bridge->ShowCollabsibleBannerAd();
    }
}

void ShopPopup::OnExit() {
    if (auto* gc = GameController::Instance) gc->IsLockHande = false;
    // Stops a tap that comes before the shop is shown, and a second tap after it closed, from
    // resuming time or showing adverts again.
    if (!allowClickClose) return;
    // Sets normal speed outright; the scale from before OnOpen is not remembered.
    eng::Time::SetTimeScale(1);
    allowClickClose = false;
    node()->SetActive(false);
    // OnOpen hid the counter on whatever screen was below, but only the title screen gets it back
    // here.
    if (MenuActive()) CoinFly::ShowCounter();
    if (Bridge* bridge = Bridge::Instance()) {
        bridge->ShowInterstitialAd(false);
        if (MenuActive()) bridge->ShowMRecAd();
        if (HudActive()) bridge->ShowNormalBannerAd();
    }
}

void ShopPopup::OnRemoveAds() {
    // The button is not touched here. It changes through RemoveAdsButtonState, which OnOpen calls
    // with the saved setting.
    if (auto* ui = UIController::Instance) ui->PurchaseRemoveAds({});
}

void ShopPopup::RemoveAdsButtonState(bool removeAds) {
    if (auto* b = removeAdsButton.Get()) b->node()->SetActive(!removeAds);
}

void ShopPopup::SetUpCells() {
    eng::Ref<ShopPopup> self(this);
    // The index is the item: the cell at index 3 is given HandType 3, and arms and themes work the
    // same way. An empty entry is skipped but still uses up its number, so the lists must stay in
    // enum order.
    for (size_t i = 0; i < listItemHands.size(); ++i)
        if (auto* c = listItemHands[i].Get()) c->SetData(static_cast<HandType>(i), [self](HandType h) {
                if (auto* s = self.Get()) s->OnSelectedHand(h);
            });
    for (size_t i = 0; i < listItemSkins.size(); ++i)
        if (auto* c = listItemSkins[i].Get()) c->SetData(static_cast<SkinType>(i), [self](SkinType a) {
                if (auto* s = self.Get()) s->OnSelectedArms(a);
            });
    for (size_t i = 0; i < listItemThemes.size(); ++i)
        if (auto* c = listItemThemes[i].Get()) c->SetData(static_cast<ThemeType>(i), [self](ThemeType t) {
                if (auto* s = self.Get()) s->OnSelectedTheme(t);
            });
    // Special levels go by the id stored in the card, because their place in the list says nothing
    // about the level.
    for (auto& ref : listItemSpecialLevels)
        if (auto* c = ref.Get()) c->SetData(c->level_Id, [self](int id) {
                if (auto* s = self.Get()) s->OnSelectedSpecialLevel(id);
            });
}

void ShopPopup::ShowTab(eng::Node* shown) {
    // Exactly the matching panel stays on, so no other panel needs to be switched off by the
    // callers. A null argument would turn all of them off.
    for (eng::Node* panel : {skin.Get(), theme.Get(), hand.Get()})
        if (panel) panel->SetActive(panel == shown);
    PuzzleFx::PlaySound("sfx_button");
}

void ShopPopup::OnShowSkins(bool on) {
    // When tabs change, the toggle being left reports false. Ignoring it keeps one ShowTab, and
    // one sound, for each switch.
    if (on) ShowTab(skin.Get());
}
void ShopPopup::OnShowTheme(bool on) {
    if (on) ShowTab(theme.Get());
}
void ShopPopup::OnShowHand(bool on) {
    if (on) ShowTab(hand.Get());
}

void ShopPopup::OnSelectedHand(HandType h) {
    if (auto* gc = GameController::Instance) gc->ChangeHandType(h);
    PuzzleFx::PlaySound("sfx_bundle_buy");
    // Every cell is refreshed, not just the tapped one, because the item equipped before has to
    // lose its mark. This must follow ChangeHandType so the cells see the new choice.
    for (auto& c : listItemHands)
        if (auto* cell = c.Get()) cell->SetHandType();
}

void ShopPopup::OnSelectedArms(SkinType a) {
    if (auto* gc = GameController::Instance) gc->ChangeSkinType(a);
    PuzzleFx::PlaySound("sfx_bundle_buy");
    UpdateUIBonus();
}

void ShopPopup::OnSelectedTheme(ThemeType t) {
    if (auto* gc = GameController::Instance) gc->ChangThemeType(t);
    PuzzleFx::PlaySound("sfx_bundle_buy");
    for (auto& c : listItemThemes)
        if (auto* cell = c.Get()) cell->SetThemeType();
    // Sent after the change, so that listeners find the new theme in place.
    EventDispacher::Dispatch(EventName::On_Special_Skin_Changed);
}

// Plays the level at once: the shop closes and play starts under the screen fade.
void ShopPopup::OnSelectedSpecialLevel(int id) {
    for (auto& c : listItemSpecialLevels)
        if (auto* cell = c.Get()) cell->UpdateState();
    // Forces OnExit past its check, so time runs and the touch lock is off before the level
    // starts.
    allowClickClose = true;
    OnExit();
    if (auto* ui = UIController::Instance) ui->StartFadeScreen([id] { SpecialLevels::Play(id); });
    else SpecialLevels::Play(id);
}

void ShopPopup::UpdateUIBonus() {
    for (auto& c : listItemSkins)
        if (auto* cell = c.Get()) cell->SetArmsType();
}
