/*
 * Holds the UI texts of each language as key-to-text tables read from JSON under the asset root,
 * and answers lookups in the current language. The tables live in one process-wide state behind a
 * mutex. The public calls that need them take the lock and load on demand, so no separate start-up
 * call is needed. A lookup tries the current language, then the reference language, then gives
 * back the key itself. Checking a folder uses the same reader but leaves the shared state alone
 * and collects problems instead of logging them.
 */
#include "engine/ui/StringTable.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <set>

#include "engine/core/AssetRoot.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

using json = nlohmann::json;
using Table = std::map<std::string, std::string, std::less<>>;

// The mutex is not recursive, so a function holding it must not call one that locks for itself,
// such as IsListed, Current or Get.
struct Tables {
    std::mutex mutex;
    bool loaded = false;
    std::string root;
    std::vector<StringTable::Language> languages;
    std::map<std::string, Table, std::less<>> tables;
    std::string current = StringTable::kReference;
    // Goes up on each load and each real change of language, so a caller can keep the last number
    // seen and refetch its texts when it differs.
    uint64_t version = 1;
};

// Built on first use, so calls made during static initialisation also find it ready.
Tables& T() {
    static Tables t;
    return t;
}

struct Read {
    std::vector<StringTable::Language> languages;
    std::map<std::string, Table, std::less<>> tables;
};

// Takes no lock and touches no shared state. A bad entry or file is reported and skipped, and the
// rest is still read. With `problems` null, the reports go to the log.
Read ReadAll(const std::filesystem::path& root, std::vector<ResourceError>* problems) {
    auto problem = [&](std::string file, std::string field, std::string what) {
        if (problems) problems->push_back({std::move(file), "", std::move(field), std::move(what)});
        else Log::Error("strings") << file << (field.empty() ? "" : ": " + field) << ": " << what;
    };
    Read r;
    std::string why;
    const std::filesystem::path list = root / "Strings" / "languages.json";
    std::error_code ec;
    // The error_code overload does not throw; a path that can't be examined counts as absent.
    if (std::filesystem::exists(list, ec)) {
        std::optional<json> doc = JsonFile::Read(list, why);
        if (!doc) problem("Strings/languages.json", "", why);
        else if (!doc->is_array()) problem("Strings/languages.json", "", "expected a list of {\"code\": ..., \"name\": ...}");
        else
            for (const json& l : *doc) {
                // The is_object test must come first, because value() throws on anything else. A
                // missing field yields a null json, which fails is_string.
                if (!l.is_object() || !l.value("code", json()).is_string() || !l.value("name", json()).is_string()) {
                    problem("Strings/languages.json", "", "each language needs a \"code\" and a \"name\" as text");
                    continue;
                }
                r.languages.push_back({l["code"].get<std::string>(), l["name"].get<std::string>()});
            }
    }
    // The reference language is present even with no list file, as every fallback relies on it.
    if (std::none_of(r.languages.begin(), r.languages.end(), [](auto& l) { return l.code == StringTable::kReference; }))
        r.languages.insert(r.languages.begin(), {StringTable::kReference, "English"});
    for (const auto& lang : r.languages) {
        const std::string label = "Strings/" + lang.code + ".json";
        const std::filesystem::path file = root / "Strings" / (lang.code + ".json");
        if (!std::filesystem::exists(file, ec)) {
            // Without a list file the reference language was only assumed, so its missing table is
            // not reported.
            if (std::filesystem::exists(list, ec)) problem(label, "", "the language is listed but has no table");
            continue;
        }
        // The entry is made before parsing, so an unreadable file leaves an empty table: the
        // language can stay current, and Check reports its keys as missing.
        Table& table = r.tables[lang.code];
        std::optional<json> doc = JsonFile::Read(file, why);
        if (!doc) {
            problem(label, "", why);
            continue;
        }
        if (!doc->is_object()) {
            problem(label, "", "expected an object of key: text");
            continue;
        }
        for (auto& [key, v] : doc->items()) {
            if (!v.is_string()) {
                problem(label, key, "expected text");
                continue;
            }
            table[key] = v.get<std::string>();
        }
    }
    return r;
}

// The caller must hold the mutex. Loads when nothing is loaded yet or the asset root has changed
// since; otherwise it costs one string comparison.
void EnsureLocked(Tables& t) {
    const std::string root = AssetRoot::Get().string();
    if (t.loaded && t.root == root) return;
    Read r = ReadAll(AssetRoot::Get(), nullptr);
    t.languages = std::move(r.languages);
    t.tables = std::move(r.tables);
    t.loaded = true;
    t.root = root;
    // A language that has no table under the new root can't stay current.
    if (!t.tables.count(t.current)) t.current = StringTable::kReference;
    ++t.version;
}

// The pointer leads into the table, so it must be copied from before the mutex is released. An
// empty text is still found, not null.
const std::string* Lookup(const Tables& t, std::string_view code, std::string_view key) {
    auto table = t.tables.find(code);
    if (table == t.tables.end()) return nullptr;
    auto it = table->second.find(key);
    return it == table->second.end() ? nullptr : &it->second;
}

// "{0}" ... "{9}" in a text, as a sorted set.
std::set<int> Placeholders(const std::string& text) {
    // A set ignores order and repeats, so "{1} {0} {1}" and "{0} {1}" compare equal and a
    // translation may reorder its arguments. "{10}" is no placeholder, as only one digit is
    // allowed.
    std::set<int> out;
    for (size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '{' && std::isdigit(static_cast<unsigned char>(text[i + 1])) && text[i + 2] == '}')
            out.insert(text[i + 1] - '0');
    return out;
}

}  // namespace

std::vector<StringTable::Language> StringTable::Languages() {
    std::lock_guard lock(T().mutex);
    EnsureLocked(T());
    return T().languages;
}

bool StringTable::IsListed(std::string_view code) {
    std::lock_guard lock(T().mutex);
    EnsureLocked(T());
    return std::any_of(T().languages.begin(), T().languages.end(), [&](auto& l) { return l.code == code; });
}

bool StringTable::SetLanguage(std::string_view code) {
    // IsListed and Current lock for themselves, so both are called before the lock below is taken.
    if (!IsListed(code)) {
        Log::Warn("strings") << "no language '" << std::string(code) << "'; keeping " << Current();
        return false;
    }
    std::lock_guard lock(T().mutex);
    // Choosing the language already current succeeds without raising the version.
    if (T().current != code) {
        T().current = std::string(code);
        ++T().version;
    }
    return true;
}

std::string StringTable::Current() {
    std::lock_guard lock(T().mutex);
    EnsureLocked(T());
    return T().current;
}

uint64_t StringTable::Version() {
    std::lock_guard lock(T().mutex);
    EnsureLocked(T());
    return T().version;
}

std::string StringTable::Get(std::string_view key) {
    std::string current;
    {
        std::lock_guard lock(T().mutex);
        EnsureLocked(T());
        current = T().current;
        // The returned string is copied while the lock is still held.
        if (const std::string* s = Lookup(T(), current, key)) return *s;
        if (const std::string* s = Lookup(T(), kReference, key)) {
            Log::Once(LogLevel::Warn, "strings",
                      "Strings/" + current + ".json has no \"" + std::string(key) + "\"; showing the English text");
            return *s;
        }
    }
    Log::Once(LogLevel::Warn, "strings", "no table has the text \"" + std::string(key) + "\"; showing the key");
    return std::string(key);
}

// One pass over the text, so braces inside an inserted argument are not expanded again. A
// placeholder without an argument stays as typed: "{0} of {2}" with the single argument "3" gives
// "3 of {2}".
std::string StringTable::Fill(std::string text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
            text[i + 2] == '}') {
            const size_t n = static_cast<size_t>(text[i + 1] - '0');
            if (n < args.size()) {
                out += args[n];
                // Together with the loop's own increment this steps over all three characters.
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string StringTable::Format(std::string_view key, const std::vector<std::string>& args) {
    return Fill(Get(key), args);
}

// No fallback to the reference language; `found` tells a missing key from an empty text.
std::string StringTable::TextIn(std::string_view code, std::string_view key, bool* found) {
    std::lock_guard lock(T().mutex);
    EnsureLocked(T());
    const std::string* s = Lookup(T(), code, key);
    if (found) *found = s != nullptr;
    return s ? *s : std::string();
}

// Keys come in ascending order; a code without a table gives an empty list.
std::vector<std::string> StringTable::KeysOf(std::string_view code) {
    std::lock_guard lock(T().mutex);
    EnsureLocked(T());
    std::vector<std::string> keys;
    if (auto t = T().tables.find(code); t != T().tables.end())
        for (auto& [k, v] : t->second) keys.push_back(k);
    return keys;
}

std::string StringTable::FromLocale(std::string_view locale) {
    // "ja_JP.UTF-8", "es-MX", "pt_BR:es" (LANGUAGE lists several): the first listed wins.
    size_t start = 0;
    while (start <= locale.size()) {
        size_t end = locale.find(':', start);
        if (end == std::string_view::npos) end = locale.size();
        std::string_view one = locale.substr(start, end - start);
        // Cuts off region, encoding and modifier, so "pt_BR" is looked up as "pt". Only a listed
        // code in lower case without such a part can match.
        size_t cut = one.find_first_of("_-.@");
        std::string code(one.substr(0, cut));
        std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!code.empty() && code != "c" && code != "posix" && IsListed(code)) return code;
        start = end + 1;
    }
    return kReference;
}

// FromLocale also returns the reference code when nothing matched, so from LANGUAGE that answer
// counts only if the value starts with it. Among the other variables an empty one is passed over,
// but the first non-empty one is final: LC_ALL=C gives the reference language even if LANG names a
// listed one.
std::string StringTable::SystemLanguage() {
    // LANGUAGE may list a preference order; it counts only where it names a table.
    if (const char* v = std::getenv("LANGUAGE"); v && *v)
        if (std::string code = FromLocale(v); code != kReference || std::string_view(v).starts_with(kReference))
            return code;
    // Of the rest, the first one set decides (LC_ALL overrides LC_MESSAGES overrides LANG).
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return FromLocale(v);
    return kReference;
}

void StringTable::Reload() {
    std::lock_guard lock(T().mutex);
    // Forces the load although the root is unchanged; the version rises even if the texts come out
    // the same.
    T().loaded = false;
    EnsureLocked(T());
}

std::vector<ResourceError> StringTable::Check(const std::filesystem::path& root) {
    std::vector<ResourceError> problems;
    Read r = ReadAll(root, &problems);
    // The union of keys over all tables, so a key found only in a translation is reported as
    // missing from the reference table too.
    std::set<std::string> all;
    for (auto& [code, table] : r.tables)
        for (auto& [key, text] : table) all.insert(key);
    // Indexing creates an empty reference table if none was read, and the loop below then reports
    // every known key as missing from it.
    const Table& reference = r.tables[kReference];
    for (auto& [code, table] : r.tables) {
        const std::string label = "Strings/" + code + ".json";
        for (const std::string& key : all) {
            auto it = table.find(key);
            if (it == table.end()) {
                problems.push_back({label, "", key, "missing (other tables have it)"});
                continue;
            }
            auto ref = reference.find(key);
            if (code != kReference && ref != reference.end() && Placeholders(it->second) != Placeholders(ref->second))
                problems.push_back({label, "", key, "its placeholders differ from the English text's"});
            // Get treats an empty text as present and shows it without falling back, so it is
            // reported here.
            if (it->second.empty()) problems.push_back({label, "", key, "empty text"});
        }
    }
    return problems;
}

}  // namespace eng
