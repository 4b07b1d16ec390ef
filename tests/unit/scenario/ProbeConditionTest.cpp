/*
 * Checks the conditions that scenarios assert, in two halves: text is parsed into a probe name, an
 * operator and a typed value, and a value read is then compared with the one expected. Both halves
 * are tables fed straight to ProbeCondition, so no scenario has to run and the actual values are
 * written by hand.
 */
#include <gtest/gtest.h>

#include "engine/scenario/ProbeCondition.h"

using eng::ProbeCondition;
using eng::ProbeValue;

TEST(ProbeCondition, ParsesProbeOperatorAndTypedValue) {
    struct Case {
        const char* text;
        const char* probe;
        // An empty operator marks a row that must be refused with a reason; its probe and value
        // are then not looked at.
        const char* op;
        ProbeValue value;
    };
    // The spelling of the value decides its type: true is a bool, null is empty, digits are a
    // number and the rest is text, quoted or not. A probe name may hold spaces, and an operator
    // inside quotes does not split the text again.
    const Case cases[] = {
        {"Prefs.CoinKey >= 100", "Prefs.CoinKey", ">=", 100.0},
        {"  Time.time<=0.5", "", "", {}},  // operators need spaces around them
        {"UI.Win Popup.active == true", "UI.Win Popup.active", "==", true},
        {"Level.hint != null", "Level.hint", "!=", std::monostate{}},
        {"Player.name == \"Bob Smith\"", "Player.name", "==", std::string("Bob Smith")},
        {"Player.name == 'x == y'", "Player.name", "==", std::string("x == y")},
        {"Theme.current == Jungle Night", "Theme.current", "==", std::string("Jungle Night")},
        {"Time.scale < -1.5e-3", "Time.scale", "<", -1.5e-3},
        {"Count > 007", "Count", ">", 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ProbeCondition pc;
        std::string err;
        bool ok = ProbeCondition::Parse(c.text, pc, err);
        if (std::string(c.op).empty()) {
            EXPECT_FALSE(ok);
            EXPECT_FALSE(err.empty());
            continue;
        }
        // Stops here on a refusal, since the parsed fields would mean nothing.
        ASSERT_TRUE(ok) << err;
        EXPECT_EQ(pc.probe, c.probe);
        EXPECT_EQ(pc.op, c.op);
        EXPECT_EQ(pc.expected, c.value);
    }
    // In turn: no text, no probe, no value, and a word that is not an operator.
    for (const char* bad : {"", "== 3", "Prefs.CoinKey ==", "Prefs.CoinKey is 3"}) {
        ProbeCondition pc;
        std::string err;
        EXPECT_FALSE(ProbeCondition::Parse(bad, pc, err)) << bad;
        EXPECT_FALSE(err.empty());
    }
}

TEST(ProbeCondition, ComparesEveryOperatorAcrossValueTypes) {
    const ProbeValue null = std::monostate{};
    struct Case {
        ProbeValue actual;
        const char* op;
        ProbeValue expected;
        bool holds;
    };
    // Mixed types follow fixed rules: true equals 1, and text that is no number is simply unequal
    // to one. null equals null but not 0, and null < 1 does not hold. The rounding allowance lets
    // 0.4999999 count as >= 0.5, while 0.49 stays different from 0.5.
    const Case cases[] = {
        {3.0, "==", 3.0, true},         {3.0, "!=", 3.0, false},       {2.0, "<", 3.0, true},
        {3.0, "<", 3.0, false},         {3.0, "<=", 3.0, true},        {4.0, ">", 3.0, true},
        {3.0, ">", 3.0, false},         {3.0, ">=", 3.0, true},        {2.0, ">=", 3.0, false},
        // Float rounding of a clock summed from 1/60 steps must not break equality.
        {0.49999999, "==", 0.5, true},  {0.4999999, ">=", 0.5, true},  {0.49, "==", 0.5, false},
        {true, "==", true, true},       {false, "!=", true, true},     {true, "==", 1.0, true},
        {true, "<", false, false},      // true/false have no order
        {std::string("b"), "==", std::string("b"), true},              {std::string("a"), "<", std::string("b"), true},
        {std::string("100"), "==", 100.0, true},                      // a number kept as text still compares as one
        {std::string("abc"), "==", 1.0, false},                       {std::string("abc"), "!=", 1.0, true},
        {null, "==", null, true},       {null, "!=", null, false},     {null, "==", 0.0, false},
        {null, "!=", 0.0, true},        {0.0, "==", null, false},      {null, "<", 1.0, false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(ProbeCondition::Compare(c.actual, c.op, c.expected, why), c.holds)
            << eng::Probes::ToText(c.actual) << " " << c.op << " " << eng::Probes::ToText(c.expected);
    }
}
