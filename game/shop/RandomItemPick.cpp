#include "game/shop/RandomItemPick.h"

#include "engine/core/Random.h"
#include "game/puzzle/GameController.h"

namespace {
// The offers draw from a stream of their own (seeded from the run's seed), so opening
// a popup or loading a level with an offer never shifts the random numbers the level
// itself draws: a level plays the same with or without offers around it.
int OfferRange(int lo, int hi) {
    static uint64_t state = 0, seededWith = ~0ull;
    if (seededWith != eng::Random::CurrentSeed()) {
        seededWith = eng::Random::CurrentSeed();
        state = seededWith ^ 0x5DEECE66DDA4A5B3ull;
    }
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return lo + static_cast<int>(z % static_cast<uint64_t>(hi - lo + 1));
}
}  // namespace

RandomItemPick RandomItemPick::Roll() {
    RandomItemPick p;
    auto hands = GameController::GetListHandTypeInActive();
    auto skins = GameController::GetListSkinTypeInActive();
    if (hands.empty() && skins.empty()) return p;
    if (!hands.empty() && !skins.empty()) p.currentItemType = OfferRange(0, 1);
    else p.currentItemType = hands.empty() ? 1 : 0;
    if (p.currentItemType == 0) {
        HandType h = hands[static_cast<size_t>(OfferRange(0, static_cast<int>(hands.size()) - 1))];
        p.ItemId = static_cast<int>(h);
        p.icon = GameController::GetSpriteButtonHandType(h);
    } else {
        SkinType s = skins[static_cast<size_t>(OfferRange(0, static_cast<int>(skins.size()) - 1))];
        p.ItemId = static_cast<int>(s);
        p.icon = GameController::GetSpriteItemSkin(s);
    }
    return p;
}

std::string RandomItemPick::Grant(const std::string& handEvent, const std::string& armEvent) const {
    auto* gc = GameController::Instance;
    if (!gc || currentItemType < 0) return "";
    if (currentItemType == 0) {
        gc->ChangeHandType(static_cast<HandType>(ItemId));
        return handEvent;
    }
    gc->ChangeSkinType(static_cast<SkinType>(ItemId));
    return armEvent;
}
