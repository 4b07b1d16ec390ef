/*
 * Reads go straight to SectionSettings, and changes to counts and owned hands, skins and themes
 * all funnel through Pay, which turns one Grant into one settings transaction. The small Add, Use,
 * Spend and Own calls are Grants with a single field filled in. Level lists take a shorter path:
 * Access picks a getter and setter pair, and AddLevel appends through Own in a transaction of its
 * own. The earned total and the coin callback live outside the store, so they are touched only
 * once Pay's transaction has ended.
 */
#include "game/meta/Wallet.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/platform/Prefs.h"
#include "game/meta/SectionSettings.h"

namespace {

template <class T> bool Contains(const std::vector<T>& list, T v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Appends what is not owned yet; writes the list only when it grew.
template <class T, class Get, class Set> void Own(const std::vector<T>& add, Get get, Set set) {
    if (add.empty()) return;
    std::vector<T> owned = get();
    bool grew = false;
    // Checking against the growing list also removes duplicates inside `add`: owned {B} with add
    // {A, A} becomes {B, A}.
    for (T v : add)
        if (!Contains(owned, v)) {
            owned.push_back(v);
            grew = true;
        }
    if (grew) set(owned);
}

// A count after adding `delta`, or false when it would go below zero. Kept inside an int.
bool Added(int have, int delta, int& out) {
    // The sum needs 64 bits, because INT_MAX + 1 would overflow an int before it could be clamped.
    // Having 3 with delta -5 gives -2, which returns false and leaves `out` untouched.
    const int64_t sum = int64_t(have) + delta;
    if (sum < 0) return false;
    out = int(std::min<int64_t>(sum, INT_MAX));
    return true;
}

}  // namespace

Wallet::Result Wallet::Pay(Grant grant, const std::function<bool(Grant&)>& within, When when) {
    Grant applied;
    bool ran = false;
    auto body = [&] {
        // May run twice (on the disk, then in memory): everything starts again from `grant`.
        applied = grant;
        ran = false;
        if (within && !within(applied)) return false;
        int coins = 0, hints = 0, powerUps = 0;
        // All three counts are worked out before the first write, so a grant of +10 coins and -1
        // hint with no hints left is refused without the coins going in. They are read after
        // `within`, which may itself have changed the store or the grant.
        if (!Added(SectionSettings::Coin(), applied.coins, coins) ||
            !Added(SectionSettings::Hint(), applied.hints, hints) ||
            !Added(SectionSettings::PowerUp(), applied.powerUps, powerUps))
            return false;
        if (applied.coins != 0) SectionSettings::SetCoin(coins);
        if (applied.hints != 0) SectionSettings::SetHint(hints);
        if (applied.powerUps != 0) SectionSettings::SetPowerUp(powerUps);
        Own(applied.hands, SectionSettings::GetListHandActives, SectionSettings::SetListHandActive);
        Own(applied.skins, SectionSettings::GetListSkinActives, SectionSettings::SetListSkinActives);
        Own(applied.themes, SectionSettings::GetThemeTypeActive, SectionSettings::SetThemeActive);
        ran = true;
        return true;
    };
    const bool kept = eng::Prefs::Transact(
        body, when == When::OnlyIfKept ? eng::Prefs::Scope::OnlyIfKept : eng::Prefs::Scope::EvenInMemory);
    // `ran` tells a body that finished but could not be stored from one that refused. The first
    // counts as ThisRun under Always; under OnlyIfKept both are Refused.
    Result result = kept ? Result::Kept : (ran && when == When::Always) ? Result::ThisRun : Result::Refused;
    if (result == Result::Refused) return result;
    if (applied.coins == 0) return result;
    // This stays outside the body, since a second run there would count the same payout twice.
    // Only gains add up: a price of 50 leaves earned_ alone but still reaches the callback as -50.
    if (applied.coins > 0) earned_ = int(std::min<int64_t>(int64_t(earned_) + applied.coins, INT_MAX));
    if (onCoinsChanged) onCoinsChanged(applied.coins);
    return result;
}

int Wallet::Coins() { return SectionSettings::Coin(); }
int Wallet::Hints() { return SectionSettings::Hint(); }
int Wallet::PowerUps() { return SectionSettings::PowerUp(); }

namespace {
// ThisRun counts as success, so the bool calls below return true even for a change that is not
// stored on disk.
bool Applied(Wallet::Result r) { return r != Wallet::Result::Refused; }
}  // namespace

bool Wallet::AddCoins(int amount) { return Applied(Pay({.coins = amount})); }
bool Wallet::AddHints(int amount) { return Applied(Pay({.hints = amount})); }
bool Wallet::AddPowerUps(int amount) { return Applied(Pay({.powerUps = amount})); }
// With a count of 0 the sum is -1, so Added fails and Pay refuses; no separate check is needed
// here.
bool Wallet::UseHint() { return Applied(Pay({.hints = -1})); }
bool Wallet::UsePowerUp() { return Applied(Pay({.powerUps = -1})); }
// A negative price must be stopped before the sign is flipped: Spend(-5) would otherwise pay out 5
// coins.
bool Wallet::Spend(int price) { return price >= 0 && Applied(Pay({.coins = -price})); }

std::vector<HandType> Wallet::Hands() { return SectionSettings::GetListHandActives(); }
std::vector<SkinType> Wallet::Skins() { return SectionSettings::GetListSkinActives(); }
std::vector<ThemeType> Wallet::Themes() { return SectionSettings::GetThemeTypeActive(); }
bool Wallet::OwnsHand(HandType h) { return Contains(SectionSettings::GetListHandActives(), h); }
bool Wallet::OwnsSkin(SkinType s) { return Contains(SectionSettings::GetListSkinActives(), s); }
bool Wallet::OwnsTheme(ThemeType t) { return Contains(SectionSettings::GetThemeTypeActive(), t); }
bool Wallet::OwnHand(HandType h) { return Applied(Pay({.hands = {h}})); }
bool Wallet::OwnSkin(SkinType s) { return Applied(Pay({.skins = {s}})); }
bool Wallet::OwnTheme(ThemeType t) { return Applied(Pay({.themes = {t}})); }

namespace {
// Keeping the getter and setter together ensures that a list is written back to the place it was
// read from.
struct LevelListAccess {
    std::vector<int> (*get)();
    void (*set)(const std::vector<int>&);
};
LevelListAccess Access(Wallet::Levels which) {
    switch (which) {
        case Wallet::Levels::Unlocked: return {SectionSettings::GetLevelActive, SectionSettings::SetListLevelActive};
        case Wallet::Levels::Passed: return {SectionSettings::GetLevelPass, SectionSettings::SetListLevelPass};
        case Wallet::Levels::SpecialUnlocked:
            return {SectionSettings::GetSpecialLevelActive, SectionSettings::SetListSpecialLevelActive};
        case Wallet::Levels::SpecialPassed:
            return {SectionSettings::GetSpecialLevelPass, SectionSettings::SetListSpecialLevelPass};
    }
    // Reached only by a value outside the four enumerators, which is then treated as Unlocked.
    return {SectionSettings::GetLevelActive, SectionSettings::SetListLevelActive};
}
}  // namespace

std::vector<int> Wallet::LevelList(Levels which) { return Access(which).get(); }

bool Wallet::AddLevel(Levels which, int level) {
    const LevelListAccess a = Access(which);
    // The body accepts whether or not the list grew, so the returned bool does not say that the
    // level was new.
    return eng::Prefs::Transact([&] {
        Own(std::vector<int>{level}, a.get, a.set);
        return true;
    });
}
