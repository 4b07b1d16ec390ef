#pragma once
// The texts the player reads, one table a language under the resource root:
//   Strings/languages.json   [{"code": "en", "name": "English"}, {"code": "ja", "name": "日本語"}, ...]
//   Strings/en.json          {"play": "PLAY", "level_n": "LEVEL {0}", ...}
// Keys are named for what they say. English is the reference: a key another table
// lacks reads in English, a key no table has reads as the key itself (one log line
// each), so a missing text is noticed but never breaks a screen. "{0}", "{1}" ... are
// filled in by Format, in the order the caller gives.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ResourceError.h"

namespace eng {

class StringTable {
public:
    struct Language {
        std::string code;  // "en", "es", "ja"
        std::string name;  // as its speakers write it, for the language switch
    };
    static constexpr const char* kReference = "en";

    // The listed languages (English alone when the list is missing or unreadable).
    static std::vector<Language> Languages();
    static bool IsListed(std::string_view code);
    // Switches language; false (and no change) for a language not listed.
    static bool SetLanguage(std::string_view code);
    static std::string Current();
    // Bumps at every change of language or reload, so labels know to refresh.
    static uint64_t Version();

    static std::string Get(std::string_view key);
    static std::string Format(std::string_view key, const std::vector<std::string>& args);
    static std::string Fill(std::string text, const std::vector<std::string>& args);
    // One language's own text for a key, without fallbacks ("" when it has none).
    static std::string TextIn(std::string_view code, std::string_view key, bool* found = nullptr);
    static std::vector<std::string> KeysOf(std::string_view code);

    // The listed language a locale name asks for ("es_ES.UTF-8" -> "es", "C" -> "en").
    static std::string FromLocale(std::string_view locale);
    // The session's locale, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order.
    static std::string SystemLanguage();

    // Reads the tables again (the resource root changed); the language is kept if listed.
    static void Reload();
    // The problems of the tables under `root`: unreadable files, a listed language
    // without a table, a key missing from a table that another has, a text that is
    // not text, placeholders that differ from English.
    static std::vector<ResourceError> Check(const std::filesystem::path& root);
};

}  // namespace eng
