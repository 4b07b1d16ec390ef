#include "game/rewards/RewardPayout.h"

#include "engine/core/Node.h"
#include "engine/platform/Screen.h"
#include "game/coins/CoinFly.h"

namespace {
eng::Vec3 Source(eng::Node* from) {
    return from ? from->Position() : eng::Vec3{eng::Screen::width() * 0.5f, eng::Screen::height() * 0.5f, 0};
}
}  // namespace

// The coins are stored first (also with no screens); the icons only show them arriving.
void RewardPayout::Coins(int amount, eng::Node* from) { CoinFly::Fly(Source(from), amount, false); }
void RewardPayout::ShowStored(int amount, eng::Node* from) { CoinFly::Fly(Source(from), amount, true); }
