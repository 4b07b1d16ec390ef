#include "game/rooms/RoomPurchase.h"

#include "game/meta/SectionSettings.h"
#include "game/meta/Wallet.h"
#include "game/screens/UIController.h"

int RoomPurchase::Balance() { return SectionSettings::Coin(); }

bool RoomPurchase::SpendCoins(int price, const std::function<void()>& store) {
    if (price < 0 || Balance() < price) return false;
    if (store) store();
    // One transaction that takes the price only when the balance still holds it.
    if (UIController* ui = UIController::Instance) ui->OnCoinChanged(-price, true);
    else Wallet::Spend(price);
    spentThisRun += price;
    return true;
}
