/*
 * Turns a level tool's text argument into special level ids, checking it against the listed ids,
 * and builds the paths of those levels' files.
 */
#include "game/checks/SpecialLevelArgs.h"

#include <regex>

#include "engine/core/AssetRoot.h"
#include "game/puzzle/SpecialLevels.h"

SpecialLevelArgs::Parsed SpecialLevelArgs::Parse(const std::string& text, std::vector<int>& ids, std::string& error) {
    ids.clear();
    // Text starting with S is claimed from here on, so a malformed name ends as Bad, not
    // NotSpecial.
    if (text.empty() || (text[0] != 'S' && text[0] != 's')) return Parsed::NotSpecial;
    // At most six digits keeps std::stoi within int; a longer number matches no pattern.
    static const std::regex all("[Ss]"), one("[Ss]([0-9]{1,6})"), range("[Ss]([0-9]{1,6})-[Ss]?([0-9]{1,6})");
    std::smatch m;
    int first = 0, last = 0;
    if (std::regex_match(text, m, all)) {
        ids = SpecialLevels::Listed();
        return Parsed::Ok;
    }
    if (std::regex_match(text, m, one)) {
        first = last = std::stoi(m[1].str());
        if (!SpecialLevels::IsListed(first)) {
            error = "there is no special level " + std::to_string(first) + " (they are " + ListedText() + ")";
            return Parsed::Bad;
        }
    } else if (std::regex_match(text, m, range)) {
        first = std::stoi(m[1].str());
        last = std::stoi(m[2].str());
    } else {
        error = "special levels are named S (all of them), S8 or S2-S20, got '" + text + "'";
        return Parsed::Bad;
    }
    // Walking the list skips gaps: with 2, 5 and 8 listed, S3-S8 gives 5 and 8, while a reversed
    // S8-S3 gives none and is Bad.
    for (int id : SpecialLevels::Listed())
        if (id >= first && id <= last) ids.push_back(id);
    if (ids.empty()) {
        error = "no special level lies in " + text + " (they are " + ListedText() + ")";
        return Parsed::Bad;
    }
    return Parsed::Ok;
}

std::filesystem::path SpecialLevelArgs::Folder() { return eng::AssetRoot::Get() / SpecialLevels::kFolder; }

// Only builds the path, without checking that the file exists.
std::filesystem::path SpecialLevelArgs::ChecksFile(int id) {
    return Folder() / "Checks" / ("Special_level_" + std::to_string(id) + ".json");
}

std::string SpecialLevelArgs::ListedText() {
    std::string out;
    for (int id : SpecialLevels::Listed()) out += (out.empty() ? "" : ", ") + std::to_string(id);
    return out;
}
