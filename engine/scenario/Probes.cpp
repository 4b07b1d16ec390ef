/*
 * Keeps the registry of named values and answers reads from it. A name is looked up among the
 * plain probes first and then among the families, where the longest matching prefix answers. One
 * mutex guards both tables, but probe, family and list functions are copied out and called after
 * it is released.
 */
#include "engine/scenario/Probes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

namespace eng {

namespace {
struct Family {
    std::string prefix;
    Probes::PrefixFn fn;
    Probes::ListFn list;
};
struct State {
    std::mutex mutex;
    std::map<std::string, Probes::Fn> plain;
    std::vector<Family> families;
};
// Built on first use, so a registration made during static initialisation in another file finds
// the registry ready.
State& S() {
    static State s;
    return s;
}
}  // namespace

bool Probes::Register(std::string name, Fn fn) {
    std::lock_guard lock(S().mutex);
    S().plain[std::move(name)] = std::move(fn);
    return true;
}

bool Probes::RegisterPrefix(std::string prefix, PrefixFn fn, ListFn list) {
    std::lock_guard lock(S().mutex);
    for (auto& f : S().families)
        if (f.prefix == prefix) {
            f.fn = std::move(fn);
            f.list = std::move(list);
            return true;
        }
    S().families.push_back({std::move(prefix), std::move(fn), std::move(list)});
    // Longest prefix first, so "Scene.count:" wins over a family named "Scene.".
    std::stable_sort(S().families.begin(), S().families.end(),
                     [](const Family& a, const Family& b) { return a.prefix.size() > b.prefix.size(); });
    return true;
}

std::optional<ProbeValue> Probes::Read(const std::string& name) {
    Fn plain;
    PrefixFn family;
    std::string rest;
    {
        // Probes run outside the lock: one may well read another.
        std::lock_guard lock(S().mutex);
        if (auto it = S().plain.find(name); it != S().plain.end()) {
            plain = it->second;
        } else {
            for (auto& f : S().families)
                if (name.size() > f.prefix.size() && name.compare(0, f.prefix.size(), f.prefix) == 0) {
                    family = f.fn;
                    rest = name.substr(f.prefix.size());
                    // The first match is final; if that family answers nullopt, no shorter prefix
                    // is tried.
                    break;
                }
        }
    }
    if (plain) return plain();
    if (family) return family(rest);
    return std::nullopt;
}

std::vector<std::string> Probes::Names() {
    std::vector<std::string> out;
    std::vector<Family> families;
    {
        std::lock_guard lock(S().mutex);
        for (auto& [n, fn] : S().plain) out.push_back(n);
        // Copied so the list functions run unlocked; one that called back into Probes would
        // otherwise lock the same mutex twice.
        families = S().families;
    }
    std::vector<std::string> members;
    for (auto& f : families) {
        if (!f.list) {
            members.push_back(f.prefix + "<...>");
            continue;
        }
        for (auto& m : f.list()) members.push_back(f.prefix + m);
    }
    std::sort(members.begin(), members.end());
    out.insert(out.end(), members.begin(), members.end());
    return out;
}

std::string Probes::ToText(const ProbeValue& v) {
    if (std::holds_alternative<std::monostate>(v)) return "null";
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* d = std::get_if<double>(&v)) {
        // Whole numbers print without a decimal part or exponent, so 3.0 gives "3" and 0.5 takes
        // the branch below. The 1e15 limit keeps the cast within range of long long.
        if (std::isfinite(*d) && *d == std::floor(*d) && std::fabs(*d) < 1e15) return std::to_string(static_cast<long long>(*d));
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.9g", *d);
        return buf;
    }
    return "\"" + std::get<std::string>(v) + "\"";
}

}  // namespace eng
