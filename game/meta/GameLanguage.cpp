/*
 * Keeps the string table's language and the stored choice in step. Apply settles the language from
 * the store, Next picks a candidate without changing anything, and Set switches to it.
 */
#include "game/meta/GameLanguage.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/StringTable.h"

void GameLanguage::Apply(bool followSystem) {
    std::string code = eng::Prefs::GetString(kKey, "");
    // An unlisted code is replaced for this run only; the stored value stays as it was.
    if (!code.empty() && !eng::StringTable::IsListed(code)) {
        eng::Log::Warn("language") << kKey << " holds '" << code << "', which the game does not have; using English";
        code = eng::StringTable::kReference;
    }
    if (code.empty()) {
        code = followSystem ? eng::StringTable::SystemLanguage() : std::string(eng::StringTable::kReference);
        if (followSystem) eng::Prefs::SetString(kKey, code);
    }
    eng::StringTable::SetLanguage(code);
}

bool GameLanguage::Set(const std::string& code) {
    // Switching comes first, so a refused code is never stored.
    if (!eng::StringTable::SetLanguage(code)) return false;
    eng::Prefs::SetString(kKey, code);
    return true;
}

std::string GameLanguage::Next() {
    const auto languages = eng::StringTable::Languages();
    const std::string current = eng::StringTable::Current();
    // The remainder wraps the last entry to the first: with three languages, index 2 gives (2 + 1)
    // % 3 = 0.
    for (size_t i = 0; i < languages.size(); ++i)
        if (languages[i].code == current) return languages[(i + 1) % languages.size()].code;
    return eng::StringTable::kReference;
}
