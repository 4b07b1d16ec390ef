#include "game/ui/CoinFly.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"
#include "game/puzzle/GameController.h"
#include "game/ui/UIController.h"

int CoinFly::IconsFor(int coins) {
    const int n = std::min(std::max(coins, 0), 25);
    return n <= 8 ? n : 8;
}

// The coin counter and its fly are on their way; until they are here the balance is
// stored at once and the effect is a pause of the fly's length.
void CoinFly::Fly(eng::Vec3, int coins, bool alreadyStored, std::function<void()> done) {
    if (!alreadyStored) {
        if (auto* ui = UIController::Instance) ui->OnCoinChanged(coins, false);
        else {
            SectionSettings::SetCoin(SectionSettings::Coin() + coins);
            GameController::Coin = SectionSettings::Coin();
        }
    }
    flying_ = true;
    lastIcons = IconsFor(coins);
    lastCoins = coins;
    ++flies;
    const int serial = ++serial_;
    eng::Tweens::DelayedCall(
        kFlySeconds,
        [serial, done] {
            if (serial != serial_) return;
            flying_ = false;
            if (done) done();
        },
        true);
}

bool CoinFly::IsFlying() { return flying_; }

void CoinFly::ShowCounter() { counterShowing_ = true; }
void CoinFly::HideCounter() { counterShowing_ = false; }
