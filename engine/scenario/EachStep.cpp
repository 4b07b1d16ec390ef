// A table of cases over shared steps: the steps run once per case, with "$key" in
// their text replaced by the case's value. A string that is exactly "$key" takes the
// value as it is (a number stays a number).
//
//   {"each": [{"level": 911, "kind": "Spring"}, {"level": 912, "kind": "Fire"}],
//    "steps": [{"start": "level", "level": "$level"}, {"assert": "Trap:0.kind == \"$kind\""}]}
//
// A failure names the case and the step within it.
//
// Every case starts the random source afresh from the scenario's seed, so a case
// draws the same whether it runs alone, first or after others in its table.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/scenario/StepContext.h"
#include "engine/scenario/StepRegistry.h"

namespace eng {
namespace {

using json = nlohmann::json;

std::string Text(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

json Substitute(const json& in, const json& values) {
    if (in.is_string()) {
        std::string s = in.get<std::string>();
        for (auto it = values.begin(); it != values.end(); ++it)
            if (s == "$" + it.key()) return it.value();
        // Longer keys first, so "$net" is not taken for "$n" followed by "et".
        std::vector<std::pair<std::string, std::string>> keys;
        for (auto it = values.begin(); it != values.end(); ++it) keys.emplace_back("$" + it.key(), Text(it.value()));
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        for (const auto& [key, value] : keys)
            for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + value.size()))
                s.replace(at, key.size(), value);
        return s;
    }
    if (in.is_array()) {
        json out = json::array();
        for (const json& e : in) out.push_back(Substitute(e, values));
        return out;
    }
    if (in.is_object()) {
        json out = json::object();
        for (auto it = in.begin(); it != in.end(); ++it) out[it.key()] = Substitute(it.value(), values);
        return out;
    }
    return in;
}

bool RunOne(StepContext& c, const json& step, std::string& why) {
    if (!step.is_object()) {
        why = "a step must be an object";
        return false;
    }
    std::optional<StepKind> kind;
    for (auto it = step.begin(); it != step.end() && !kind; ++it) kind = StepRegistry::Find(it.key());
    if (!kind) {
        why = "no known step kind in " + step.dump();
        return false;
    }
    for (auto it = step.begin(); it != step.end(); ++it) {
        const std::string& k = it.key();
        bool known = k == kind->name || k == "comment";
        for (const std::string& o : kind->options) known = known || o == k;
        if (!known) {
            why = "unknown key \"" + k + "\" in a \"" + kind->name + "\" step";
            return false;
        }
    }
    if (kind->run(c, step)) return true;
    why = c.Error();
    return false;
}

bool EachStep(StepContext& c, const json& step) {
    const json& cases = step["each"];
    auto steps = step.find("steps");
    if (!cases.is_array() || cases.empty()) return c.Fail("\"each\" must be a list of cases (objects)");
    if (steps == step.end() || !steps->is_array() || steps->empty()) return c.Fail("\"each\" needs a list of \"steps\"");
    const uint64_t seed = Random::CurrentSeed();
    for (size_t i = 0; i < cases.size(); ++i) {
        if (!cases[i].is_object()) return c.Fail("case " + std::to_string(i + 1) + " is not an object");
        Random::Seed(seed);
        for (size_t k = 0; k < steps->size(); ++k) {
            json s = Substitute((*steps)[k], cases[i]);
            std::string why;
            if (!RunOne(c, s, why))
                return c.Fail("case " + std::to_string(i + 1) + " " + cases[i].dump() + ", step " + std::to_string(k + 1) +
                              " " + s.dump() + ": " + why);
        }
    }
    return true;
}

}  // namespace

void RegisterEachStep() {
    StepRegistry::Add("each", EachStep, {"steps"});
}
}  // namespace eng
