#include "game/rooms/RoomPurchase.h"

#include "game/meta/SectionSettings.h"
#include "game/meta/Wallet.h"
#include "game/screens/UIController.h"

int RoomPurchase::Balance() { return SectionSettings::Coin(); }

bool RoomPurchase::SpendCoins(int price, const std::function<void()>& store) {
    if (price < 0) return false;
    auto within = [&](Wallet::Grant&) {
        if (Balance() < price) return false;
        if (store) store();
        if (onStage) onStage("room-stored");
        return true;
    };
    if (Wallet::Pay({.coins = -price}, within) == Wallet::Result::Refused) return false;
    if (UIController* ui = UIController::Instance) ui->RefreshCoinText();
    spentThisRun += price;
    return true;
}
