/*
 * Passes a coin reward to UIController, asking for the counter text to update.
 */
#include "game/ui/RewardPayout.h"

#include "game/ui/UIController.h"

void RewardPayout::Coins(int amount, eng::Node*) {
    if (auto* ui = UIController::Instance) ui->OnCoinChanged(amount, true);
}
