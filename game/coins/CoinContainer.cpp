/*
 * Shows the coin balance and lets a caller borrow the display: HoldForFly reveals it if hidden,
 * and ReleaseFly hides it again. A Show or Hide in between ends the loan, so ReleaseFly then does
 * nothing.
 */
#include "game/coins/CoinContainer.h"

#include <string>

#include "engine/core/TypeBuilder.h"
#include "game/meta/SectionSettings.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(CoinContainer)

void CoinContainer::Reflect(eng::TypeBuilder<CoinContainer>& t) {
    t.Field("_coinText", &CoinContainer::_coinText).Field("_coinIcon", &CoinContainer::_coinIcon);
}

void CoinContainer::Show() {
    *heldForFly_ = false;
    node()->SetActive(true);
}

void CoinContainer::Hide() {
    *heldForFly_ = false;
    node()->SetActive(false);
}

void CoinContainer::HoldForFly() {
    if (IsShown()) return;
    node()->SetActive(true);
    *heldForFly_ = true;
}

void CoinContainer::ReleaseFly() {
    if (!*heldForFly_) return;
    *heldForFly_ = false;
    node()->SetActive(false);
}

void CoinContainer::UpdateCoinText(int coin) {
    if (auto* t = _coinText.Get()) t->text = std::to_string(coin);
}

void CoinContainer::OnEnable() {
    auto* ui = UIController::Instance;
    // Refreshed on enabling, since the text may be out of date; SectionSettings supplies the
    // number when there is no controller.
    UpdateCoinText(ui ? ui->ShownCoin() : SectionSettings::Coin());
}

void CoinContainer::ShowCoinPopup() {
    if (auto* ui = UIController::Instance) ui->ShowCoinShop();
}
