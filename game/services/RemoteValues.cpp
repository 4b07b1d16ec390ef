/*
 * Holds the table of remote keys and turns fetched text into checked values. The three readers,
 * WholeNumberOf, BooleanOf and TextOf, look a key up in the fetched map, check it, and fall back
 * to the table's default. A missing key falls back silently, while a bad one goes through Refuse,
 * which logs it and counts it. Current holds the one shared set of applied values.
 */
#include "game/services/RemoteValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/core/Log.h"

namespace TALMIRO {

// Each row gives name, default, kind, minimum and maximum; Boolean rows leave the range at 0
// because it is not read. A default must parse as its own kind, since the readers dereference the
// parsed default without a test. The table is static, so the references returned by Find stay
// valid.
const std::vector<RemoteValues::Key>& RemoteValues::Keys() {
    static const std::vector<Key> keys = {
        {"adduration", "15", Kind::WholeNumber, 1, 3600},
        {"ad_inhouse", "", Kind::Text, 0, 16384},
        {"ad_timeout", "15", Kind::WholeNumber, 1, 120},
        {"banner_refresh_time", "15", Kind::WholeNumber, 5, 3600},
        {"use_full_collapsible_banner", "false", Kind::Boolean},
        {"backup_network", "0", Kind::WholeNumber, 0, 1},
        {"limit_user_close_banner", "1", Kind::WholeNumber, 0, 100},
    };
    return keys;
}

std::map<std::string, std::string> RemoteValues::Defaults() {
    std::map<std::string, std::string> out;
    for (const Key& k : Keys()) out[k.name] = k.defaultText;
    return out;
}

RemoteValues& RemoteValues::Current() {
    static RemoteValues values;
    return values;
}

// An unknown name throws: it is a mistake in the calling code, unlike a key missing from the
// fetched values.
const RemoteValues::Key& RemoteValues::Find(const std::string& name) {
    for (const Key& k : Keys())
        if (name == k.name) return k;
    throw std::out_of_range("no remote key " + name);
}

namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

const std::string* Given(const std::map<std::string, std::string>& values, const RemoteValues::Key& key) {
    auto it = values.find(key.name);
    return it == values.end() ? nullptr : &it->second;
}

// Shows at most 40 characters of the value, so a long text does not flood the log. The counter may
// be null.
void Refuse(const RemoteValues::Key& key, const std::string& value, const std::string& rule, int* refused) {
    std::string shown = value.size() > 40 ? value.substr(0, 40) + "..." : value;
    eng::Log::Warn("remote") << "remote value " << key.name << " = '" << shown << "' refused (" << rule
                             << "); using its default '" << key.defaultText << "'";
    if (refused) ++*refused;
}

}  // namespace

// The whole trimmed text must be a number: " +15 " gives 15, while "15s" and "1.5" stop early and
// give nothing, as does a number too big for long long. The plus sign is skipped by hand because
// from_chars does not accept one.
std::optional<long long> RemoteValues::ParseWholeNumber(const std::string& text) {
    std::string t = Trim(text);
    if (t.empty()) return std::nullopt;
    long long v = 0;
    const char* first = t.data() + (t[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<bool> RemoteValues::ParseBoolean(const std::string& text) {
    std::string t = Trim(text);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    return std::nullopt;
}

long long RemoteValues::WholeNumberOf(const std::map<std::string, std::string>& values, const Key& key, int* refused) {
    const long long fallback = *ParseWholeNumber(key.defaultText);
    const std::string* given = Given(values, key);
    if (!given) return fallback;
    std::optional<long long> v = ParseWholeNumber(*given);
    // Both ends of the range are allowed. For "adduration", "3600" is kept, while "0" is refused
    // and 15 is returned.
    if (!v || *v < key.min || *v > key.max) {
        Refuse(key, *given, "a whole number from " + std::to_string(key.min) + " to " + std::to_string(key.max), refused);
        return fallback;
    }
    return *v;
}

bool RemoteValues::BooleanOf(const std::map<std::string, std::string>& values, const Key& key, int* refused) {
    const bool fallback = *ParseBoolean(key.defaultText);
    const std::string* given = Given(values, key);
    if (!given) return fallback;
    std::optional<bool> v = ParseBoolean(*given);
    if (!v) {
        Refuse(key, *given, "true or false", refused);
        return fallback;
    }
    return *v;
}

std::string RemoteValues::TextOf(const std::map<std::string, std::string>& values, const Key& key, int* refused) {
    const std::string* given = Given(values, key);
    if (!given) return key.defaultText;
    // The length is counted in bytes, and the text is returned untrimmed. For "ad_inhouse", 16384
    // bytes pass and 16385 are refused.
    if (static_cast<long long>(given->size()) > key.max) {
        Refuse(key, *given, "at most " + std::to_string(key.max) + " characters", refused);
        return key.defaultText;
    }
    return *given;
}

}  // namespace TALMIRO
