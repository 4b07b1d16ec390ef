/*
 * Splits text such as "Level.hint != null" into a probe name, an operator and a typed value, and
 * decides whether an actual value satisfies it. Parse finds the operator and gives the text after
 * it to ParseValue, which picks the type from how the value is written. Compare then settles
 * differing types: null first, text against text as text, and the rest as numbers where both sides
 * convert. Nothing here reads a probe or keeps state between calls.
 */
#include "engine/scenario/ProbeCondition.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace eng {

namespace {

const char* const kOps[] = {"==", "!=", "<=", ">=", "<", ">"};

bool IsOp(const std::string& s) {
    return std::find(std::begin(kOps), std::end(kOps), s) != std::end(kOps);
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// The whole string must be a finite number, so "12px", "inf" and "nan" are not numbers and
// ParseValue keeps them as text.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

// Any operator other than the first three is treated as ">=", so == and != must be dealt with
// before calling this.
template <class T> bool Ordered(const T& a, const std::string& op, const T& b) {
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

}  // namespace

ProbeValue ProbeCondition::ParseValue(const std::string& raw) {
    std::string t = Trim(raw);
    // Quotes force text: "100" in quotes stays text, bare 100 becomes a number. The length test
    // stops a lone quote from serving as both ends.
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front())
        return t.substr(1, t.size() - 2);
    if (t == "true") return true;
    if (t == "false") return false;
    if (t == "null") return std::monostate{};
    double d;
    if (ParseNumber(t, d)) return d;
    return t;
}

bool ProbeCondition::Parse(const std::string& text, ProbeCondition& out, std::string& err) {
    // Walk the words, remembering where each starts, so the value keeps its inner spaces.
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        std::string word = text.substr(start, i - start);
        // Only a whole word counts, so "Gold>=5" without spaces has no operator and ends in the
        // error below.
        if (!IsOp(word)) continue;
        out.probe = Trim(text.substr(0, start));
        out.op = word;
        std::string value = Trim(text.substr(i));
        if (out.probe.empty()) {
            err = "no probe name before '" + word + "' in \"" + text + "\"";
            return false;
        }
        if (value.empty()) {
            err = "no value after '" + word + "' in \"" + text + "\"";
            return false;
        }
        out.expected = ParseValue(value);
        return true;
    }
    err = "expected \"probe op value\" with op one of == != < <= > >=, got \"" + text + "\"";
    return false;
}

bool ProbeCondition::Compare(const ProbeValue& actual, const std::string& op, const ProbeValue& expected,
                             std::string& why) {
    const bool eq = op == "==", ne = op == "!=";
    if (!IsOp(op)) {
        why = "unknown operator '" + op + "'";
        return false;
    }
    // Booleans count as 1 and 0, so a true probe satisfies "== 1".
    auto asNumber = [](const ProbeValue& v, double& d) {
        if (auto* p = std::get_if<double>(&v)) { d = *p; return true; }
        if (auto* b = std::get_if<bool>(&v)) { d = *b ? 1 : 0; return true; }
        return false;
    };
    const bool aNull = std::holds_alternative<std::monostate>(actual);
    const bool bNull = std::holds_alternative<std::monostate>(expected);
    if (aNull || bNull) {
        if (eq) return aNull && bNull;
        if (ne) return !(aNull && bNull);
        why = "cannot order a null value";
        return false;
    }
    auto* as = std::get_if<std::string>(&actual);
    auto* bs = std::get_if<std::string>(&expected);
    if (as && bs) {
        if (eq) return *as == *bs;
        if (ne) return *as != *bs;
        return Ordered(*as, op, *bs);
    }
    double a, b;
    if (as) {
        // Text that is no number differs from any number, so != holds and every other operator
        // fails.
        if (!ParseNumber(*as, a)) { why = "the probe's text is not a number"; return ne; }
    } else if (!asNumber(actual, a)) {
        return ne;
    }
    if (bs) {
        if (!ParseNumber(*bs, b)) { why = "the probe is not text"; return ne; }
    } else if (!asNumber(expected, b)) {
        return ne;
    }
    if (!eq && !ne && (std::holds_alternative<bool>(actual) || std::holds_alternative<bool>(expected))) {
        why = "cannot order true/false";
        return false;
    }
    // The tolerance grows with the values: 0.000001 near zero, about 1 at a million, where 1000000
    // and 1000000.5 count as equal. The orderings use the same test, so < excludes what == accepts
    // and <= includes it.
    const double tolerance = 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});
    const bool same = std::fabs(a - b) <= tolerance;
    if (eq) return same;
    if (ne) return !same;
    if (op == "<") return a < b && !same;
    if (op == ">") return a > b && !same;
    if (op == "<=") return a < b || same;
    return a > b || same;
}

}  // namespace eng
