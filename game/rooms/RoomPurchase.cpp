#include "game/rooms/RoomPurchase.h"

#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/screens/UIController.h"

int RoomPurchase::Balance() { return SectionSettings::Coin(); }

bool RoomPurchase::SpendCoins(int price, const std::function<void()>& store) {
    if (price < 0 || Balance() < price) return false;
    if (store) store();
    if (UIController* ui = UIController::Instance) {
        ui->OnCoinChanged(-price, true);
    } else {
        SectionSettings::SetCoin(SectionSettings::Coin() - price);
        GameController::Coin = SectionSettings::Coin();
    }
    spentThisRun += price;
    return true;
}
