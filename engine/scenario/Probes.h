#pragma once
// Named read-only values that scenarios assert on and --list-probes prints:
//   eng::Probes::Register("GameController.IsPlaying", [] { return eng::ProbeValue(gc && gc->IsPlaying()); });
// A family answers every name under a prefix ("Prefs.CoinKey", "Scene.count:HandController"):
//   eng::Probes::RegisterPrefix("Prefs.", [](const std::string& key) -> std::optional<eng::ProbeValue> { ... });
// Values are null, true/false, numbers or text.
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

using ProbeValue = std::variant<std::monostate, bool, double, std::string>;

class Probes {
public:
    using Fn = std::function<ProbeValue()>;
    // nullopt: the family has no such member (reported as an unknown probe).
    using PrefixFn = std::function<std::optional<ProbeValue>(const std::string& rest)>;
    // The members a family has right now, without the prefix (for --list-probes).
    using ListFn = std::function<std::vector<std::string>()>;

    // Registering a name again replaces it (a later layer may refine an engine probe).
    static bool Register(std::string name, Fn fn);
    static bool RegisterPrefix(std::string prefix, PrefixFn fn, ListFn list = {});
    static std::optional<ProbeValue> Read(const std::string& name);
    // Every plain name, then every family member its list knows; families without a
    // list appear as "Prefix<...>".
    static std::vector<std::string> Names();
    static std::string ToText(const ProbeValue& v);
};

}  // namespace eng
