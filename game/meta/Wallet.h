#pragma once
// The one owner of what the player has: coins, hints, power-ups and the owned lists
// (hands, arm skins, themes, levels and special levels unlocked or passed). It keeps
// no copy: every read asks the settings store, and every change is one read-modify-
// write transaction under the store's write lock (eng::Prefs::Transact), so two
// copies of the game on one data folder interleave their changes but never overwrite
// each other's, and what the other copy did shows at the next read.
//
// A Grant is everything one event gives (a day's gift, a wheel prize, a pack, a level's
// payout) and goes in as one transaction together with the marks that say it was given
// (a claimed day, a paid transaction), so a stop at any moment leaves either all of it
// or none of it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/shared/HandType.h"
#include "game/shared/SkinType.h"
#include "game/shared/ThemeType.h"

class Wallet {
public:
    struct Grant {
        int coins = 0;  // negative: a price taken (only when the balance holds it)
        int hints = 0;
        int powerUps = 0;
        std::vector<HandType> hands;  // owned from now on (already owned: nothing)
        std::vector<SkinType> skins;
        std::vector<ThemeType> themes;
    };
    enum class Result {
        Kept,      // stored on disk
        ThisRun,   // applied, but the store cannot keep anything this run
        Refused,   // nothing applied: the check said no, or the store could not keep it (OnlyIfKept)
    };
    enum class When { Always, OnlyIfKept };

    // Applies `grant` in one transaction. `within` runs first inside it, on what the
    // store holds now: it may adjust the grant, write what goes with it (flags, a
    // claim) through SectionSettings or eng::Prefs, or refuse (false: nothing at all
    // is written). It may run twice (see eng::Prefs::Transact). A grant that would take
    // a count below zero is refused.
    static Result Pay(Grant grant, const std::function<bool(Grant&)>& within = {}, When when = When::Always);

    static int Coins();
    static int Hints();
    static int PowerUps();
    static bool AddCoins(int amount);
    static bool AddHints(int amount);
    static bool AddPowerUps(int amount);
    // Takes one when there is one; false (nothing taken) when the count is 0.
    static bool UseHint();
    static bool UsePowerUp();
    // Takes `price` coins when the balance holds them.
    static bool Spend(int price);

    // What is owned, read from the store on every call.
    static std::vector<HandType> Hands();
    static std::vector<SkinType> Skins();
    static std::vector<ThemeType> Themes();
    static bool OwnsHand(HandType h);
    static bool OwnsSkin(SkinType s);
    static bool OwnsTheme(ThemeType t);
    static bool OwnHand(HandType h);
    static bool OwnSkin(SkinType s);
    static bool OwnTheme(ThemeType t);
    // Appends `level` to a level list of SectionSettings when it is not in it yet.
    enum class Levels { Unlocked, Passed, SpecialUnlocked, SpecialPassed };
    static std::vector<int> LevelList(Levels which);
    static bool AddLevel(Levels which, int level);

    // Coins gained (every positive payout) since the last reset; the win popup's room
    // suggestion counts them.
    static int EarnedCoins() { return earned_; }
    static void SetEarnedCoins(int v) { earned_ = v; }
    // Told after every payout that changed the balance (the counter on screen follows).
    static inline std::function<void(int delta)> onCoinsChanged;

private:
    static inline int earned_ = 0;
};
