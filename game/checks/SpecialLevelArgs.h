#pragma once
// How the level tools (--check-levels, --solve-levels, --render-level) name special
// levels: "S" for every special level the shop lists, "S8" for one, "S2-S20" (or
// "S2-20") for those listed between two ids. Their wrong paths live beside them, in
// SpecialLevels/Checks/Special_level_N.json.
#include <filesystem>
#include <string>
#include <vector>

class SpecialLevelArgs {
public:
    enum class Parsed { NotSpecial, Ok, Bad };
    // Reads `text`; on Ok `ids` holds the special levels it names, in the shop's order;
    // on Bad `error` says why (an id that does not ship, an empty range).
    static Parsed Parse(const std::string& text, std::vector<int>& ids, std::string& error);
    // The folder of the special levels' files, and the side file of special level `id`.
    static std::filesystem::path Folder();
    static std::filesystem::path ChecksFile(int id);
    // "2, 5, 8, ..." for a message.
    static std::string ListedText();
};
