#pragma once
// The special levels that ship, where their files live, and how one is started.
// They are levels of their own, numbered apart from the main progression, kept in
// SpecialLevels/ beside their shop cards ("SpecialLevels/Special_level_2.json" next to
// the card "SpecialLevels/2.svg").
#include <string>
#include <vector>

class SpecialLevels {
public:
    // The ids the shop lists, in its order.
    static const std::vector<int>& Listed();
    static bool IsListed(int id);
    static std::string Path(int id) { return "SpecialLevels/Special_level_" + std::to_string(id); }
    // The folder under the resource root the files of Path() and their checks live in.
    static constexpr const char* kFolder = "SpecialLevels";
    // Enters play on special level `id` from wherever the player is (menu, shop, HUD).
    static void Play(int id);
};
