/*
 * Passes a payout to the UIController, which stores and flies it or only flies coins already
 * stored, and reaches the counter through the same controller. With no controller alive, showing
 * and hiding do nothing and IsFlying() is false.
 */
#include "game/coins/CoinFly.h"

#include "game/meta/Wallet.h"
#include "game/puzzle/GameController.h"
#include "game/coins/CoinContainer.h"
#include "game/screens/UIController.h"

void CoinFly::Fly(eng::Vec3 from, int coins, bool alreadyStored, std::function<void()> done) {
    ++flies;
    lastCoins = coins;
    UIController* ui = UIController::Instance;
    if (!ui) {
        // No screens (tools): the balance still changes, the same way.
        if (!alreadyStored) Wallet::AddCoins(coins);
        // Runs before Fly() returns on this path, so callers can't count on a delay.
        if (done) done();
        return;
    }
    if (alreadyStored) ui->FlyStoredCoins(from, coins, std::move(done));
    else ui->StartFlyViewCoin(from, coins, std::move(done));
}

bool CoinFly::IsFlying() {
    UIController* ui = UIController::Instance;
    return ui && ui->IsFlyingCoin();
}

void CoinFly::ShowCounter() {
    if (auto* ui = UIController::Instance)
        if (auto* c = ui->coinContainer.Get()) c->Show();
}

void CoinFly::HideCounter() {
    if (auto* ui = UIController::Instance)
        if (auto* c = ui->coinContainer.Get()) c->Hide();
}
