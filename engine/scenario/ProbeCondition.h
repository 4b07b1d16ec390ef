#pragma once
// "probe op value" as scenarios write it: "Prefs.CoinKey >= 100", "UI.WinPopup.active == true",
// "Player.name == \"Bob\"", "Level.hint != null". The operator is the first word that is
// one of == != < <= > >=; everything before it is the probe name, everything after the value.
#include <string>

#include "engine/scenario/Probes.h"

namespace eng {

struct ProbeCondition {
    std::string probe;
    std::string op;
    ProbeValue expected;

    static bool Parse(const std::string& text, ProbeCondition& out, std::string& err);
    static ProbeValue ParseValue(const std::string& text);
    // Whether `actual op expected` holds. Numbers compare with a small tolerance for
    // ==, so "Time.time == 0.5" survives float rounding. A comparison that makes no
    // sense (ordering true/false or null) is false and says why in `why`.
    static bool Compare(const ProbeValue& actual, const std::string& op, const ProbeValue& expected, std::string& why);
};

}  // namespace eng
