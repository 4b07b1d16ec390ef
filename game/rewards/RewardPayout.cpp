#include "game/rewards/RewardPayout.h"

#include "engine/core/Node.h"
#include "engine/platform/Screen.h"
#include "game/screens/UIController.h"

// The coins are stored when the fly starts; the icons only show them arriving.
void RewardPayout::Coins(int amount, eng::Node* from) {
    UIController* ui = UIController::Instance;
    if (!ui) return;
    const eng::Vec3 at = from ? from->Position()
                              : eng::Vec3{eng::Screen::width() * 0.5f, eng::Screen::height() * 0.5f, 0};
    ui->StartFlyViewCoin(at, amount);
}
