#pragma once
// Which language the game speaks. The player's choice is kept in the settings store
// under our own key; a first start (no choice yet) takes the system's locale when it
// names a language the game has, else English, and keeps that as the choice. Tool runs
// (scenarios, checks) never look at the locale, so they read the same on any machine.
#include <string>

class GameLanguage {
public:
    static constexpr const char* kKey = "GameLanguageKey";

    // At start-up: the stored choice, or (followSystem) the locale's language, stored.
    static void Apply(bool followSystem);
    // The settings panel's switch: switches and stores; false for a language not listed.
    static bool Set(const std::string& code);
    // The next listed language after the current one (the switch cycles through them).
    static std::string Next();
};
