// What the shipped levels and the special levels use of what the game can do: every
// trap kind (TrapType) and every component type of game/objects (the traps, spawners,
// movers and small behaviours, switches and collectibles). Each level is loaded as the
// game loads it, and whatever it holds, shown or hidden (a spawner's template trap
// too), counts. Every type counts only where a level places it itself (MovePosition does
// not stand for MoveObject, a mover of its own), but for the bases: the two every trap
// and every collectible piece is built on (Trap, ItemPiece), and a type no level can
// place because it is only ever built on (TrapFigure), count with their kinds.
//
// Two components of game/objects are never placed by a level: the game adds them
// itself (kAddedByTheGame); everything else must be in some level.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/TypeInfo.h"
#include "game/objects/Trap.h"
#include "game/objects/TrapType.h"
#include "game/puzzle/SpecialLevels.h"
#include "tests/unit/puzzle/PuzzleSceneFixture.h"

namespace puzzletest {

namespace {

// What the game adds at run time and no level places: the burst a breaking trap or
// a lightning strike leaves behind, and the zoom of menus and popups.
const std::set<std::string> kAddedByTheGame = {"FxPlayer", "ScaleObject"};

// The component types declared under game/objects, each with the type it is built on
// ("" for none).
std::map<std::string, std::string> ObjectComponentTypes() {
    std::map<std::string, std::string> out;
    const std::filesystem::path dir = std::filesystem::path(GLOAM_SOURCE_DIR) / "game" / "objects";
    static const std::regex decl(R"(GLOAM_COMPONENT(?:_DERIVED)?\(\s*(\w+)\s*(?:,\s*(\w+)\s*)?\))");
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator it(s.begin(), s.end(), decl), end; it != end; ++it)
            out[(*it)[1].str()] = (*it)[2].matched ? (*it)[2].str() : "";
    }
    return out;
}

std::vector<int> NumberedLevels() {
    std::vector<int> out;
    static const std::regex name("level_([1-9][0-9]{0,5})\\.json");
    for (const auto& entry : std::filesystem::directory_iterator(eng::AssetRoot::Get() / "Levels")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && std::regex_match(file, m, name)) out.push_back(std::stoi(m[1].str()));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Join(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& s : list) out += (out.empty() ? "" : ", ") + s;
    return out.empty() ? "none" : out;
}

}  // namespace

class LevelUsage : public PlayScene {
protected:
    void SetUp() override {
        PlayScene::SetUp();
        GameController::levelSource = nullptr;  // the shipped levels themselves
    }

    // Records what the loaded level holds; false when nothing loaded.
    bool Record(const std::string& name, std::set<std::string>& types, std::set<int>& kinds) {
        Frame();
        Level* lv = level();
        if (!lv) {
            ADD_FAILURE() << name << " did not load";
            return false;
        }
        for (eng::Component* c : lv->node()->GetComponentsInChildren<eng::Component>(true)) types.insert(c->Type().Name());
        for (Trap* t : lv->node()->GetComponentsInChildren<Trap>(true)) kinds.insert(static_cast<int>(t->trapType));
        return true;
    }
};

TEST_F(LevelUsage, EveryTrapKindSpawnerAndMoverIsInSomeLevel) {
    std::set<std::string> types;
    std::set<int> kinds;
    int loaded = 0;
    for (int n : NumberedLevels()) {
        Play(n);
        loaded += Record("level " + std::to_string(n), types, kinds) ? 1 : 0;
    }
    for (int id : SpecialLevels::Listed()) {
        GameController::IsPlaySpecialLevel = true;
        GameController::currentSpecialLevelId = id;
        gc()->LoadLevel();
        loaded += Record("special level " + std::to_string(id), types, kinds) ? 1 : 0;
    }
    GameController::IsPlaySpecialLevel = false;
    ASSERT_GT(loaded, 0);

    std::vector<std::string> missingKinds;
    for (const auto& [name, value] : *eng::EnumNameTable<TrapType>::List())
        if (!kinds.count(value)) missingKinds.push_back(name);

    const std::map<std::string, std::string> declared = ObjectComponentTypes();
    ASSERT_FALSE(declared.empty()) << "no component types found under game/objects";
    auto isBase = [](const std::string& name) {
        const eng::TypeInfo* info = eng::TypeRegistry::Find(name);
        return name == "Trap" || name == "ItemPiece" || !info || !info->CanCreate();
    };
    std::set<std::string> used;
    for (const std::string& t : types)
        for (std::string at = t; !at.empty() && declared.count(at); at = declared.at(at))
            if (at == t || isBase(at)) used.insert(at);
    auto builtOn = [&](std::string t, const std::string& base) {
        for (; !t.empty(); t = declared.count(t) ? declared.at(t) : "")
            if (t == base) return true;
        return false;
    };
    std::vector<std::string> traps, others;
    for (const auto& [name, base] : declared)
        if (!used.count(name) && !kAddedByTheGame.count(name)) (builtOn(name, "Trap") ? traps : others).push_back(name);

    std::cout << "levels looked at: " << loaded << "\n"
              << "trap kinds no level uses: " << Join(missingKinds) << "\n"
              << "trap components no level uses: " << Join(traps) << "\n"
              << "spawners, movers, behaviours, switches and collectibles no level uses: " << Join(others) << "\n";
    EXPECT_TRUE(missingKinds.empty()) << "trap kinds no level uses: " << Join(missingKinds);
    EXPECT_TRUE(traps.empty()) << "trap components no level uses: " << Join(traps);
    EXPECT_TRUE(others.empty()) << "components of game/objects no level uses: " << Join(others);
}

}  // namespace puzzletest
