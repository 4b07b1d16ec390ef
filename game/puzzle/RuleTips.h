#pragma once
// Two rules of the hanging no title states: a hand let go in the air lets the other go
// too, and holding both golden pegs is not the win but the start of a drop that is
// judged where the body lands. The first time a player meets one, a line says it, once
// per player (kept in the settings store).
#include <string>

class RuleTips {
public:
    enum class Rule { LetGoDrops, GoldenPegDrop };
    static constexpr float kSeconds = 3.0f;

    // The rule has just come into play: its line shows if this player never saw it.
    // True when it showed.
    static bool Met(Rule rule);
    static bool Seen(Rule rule);
    static const char* PrefKey(Rule rule);
    static const char* TextKey(Rule rule);
};
