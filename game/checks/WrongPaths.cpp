/*
 * Finds, reads and checks the side file of losing moves for a level. Load opens the file and hands
 * its entries one by one to ReadPath, which checks the shape and fills a Path, or returns the
 * fault as text. The first fault ends the load with an empty list, so a caller gets the whole file
 * or nothing. An absent file is reported apart from a damaged one.
 */
#include "game/checks/WrongPaths.h"

#include "engine/core/EnumNames.h"
#include "engine/core/JsonFile.h"
#include "game/objects/TrapType.h"

namespace {

using json = nlohmann::json;

// Walks the enum by number, so a kind placed after Bird would be refused until this bound moves;
// numbers without a name are passed over.
bool KnownTrap(const std::string& name) {
    for (int i = 0; i <= static_cast<int>(TrapType::Bird); ++i) {
        const char* n = eng::EnumNames<TrapType>::ToName(i);
        if (n && name == n) return true;
    }
    return false;
}

// An empty return means success. Messages count from 1, so index 0 is "wrong path 1", until the
// name is known and takes over. On a fault out may be half filled.
std::string ReadPath(const json& p, size_t index, WrongPaths::Path& out) {
    const std::string at = "wrong path " + std::to_string(index + 1);
    if (!p.is_object()) return at + " is not an object";
    for (auto& [key, v] : p.items())
        if (key != "name" && key != "steps" && key != "expect" && key != "trap" && key != "comment")
            return at + " has an unknown key \"" + key + "\"";
    auto name = p.find("name");
    if (name == p.end() || !name->is_string() || name->get<std::string>().empty()) return at + " needs a \"name\"";
    out.name = name->get<std::string>();
    const std::string called = "wrong path '" + out.name + "'";
    auto steps = p.find("steps");
    if (steps == p.end() || !steps->is_array() || steps->empty()) return called + " needs a list of \"steps\"";
    for (auto& s : *steps)
        if (!s.is_object() || s.empty()) return called + " has a step that is not a scenario step object";
    out.steps = *steps;
    auto expect = p.find("expect");
    if (expect == p.end() || !expect->is_string() || !WrongPaths::IsOutcome(expect->get<std::string>()))
        return called + ": \"expect\" must be \"trap\", \"overstretch\", \"item-loss\", \"star-loss\" or \"drop-loss\"";
    out.expect = expect->get<std::string>();
    auto trap = p.find("trap");
    // A trap is required here and refused for the other outcomes, where out.trap stays empty.
    if (out.expect == "trap") {
        if (trap == p.end() || !trap->is_string() || !KnownTrap(trap->get<std::string>()))
            return called + ": \"trap\" must name a trap kind (Spider, SawBlade, Fire ...)";
        out.trap = trap->get<std::string>();
    } else if (trap != p.end()) {
        return called + ": \"trap\" goes only with \"expect\": \"trap\"";
    }
    return {};
}

}  // namespace

std::filesystem::path WrongPaths::FileFor(const std::filesystem::path& levelsDir, int level) {
    return levelsDir / "Checks" / ("level_" + std::to_string(level) + ".json");
}

bool WrongPaths::IsOutcome(const std::string& e) {
    return e == "trap" || e == "overstretch" || e == "item-loss" || e == "star-loss" || e == "drop-loss";
}

bool WrongPaths::IsFinal(const std::string& o) {
    // "win" and "drop-loss2" end a level but cannot be what a wrong path expects.
    return IsOutcome(o) || o == "win" || o == "drop-loss2";
}

WrongPaths::Read WrongPaths::Load(const std::filesystem::path& file, std::vector<Path>& out, std::string& error) {
    out.clear();
    std::error_code ec;
    // The error_code form does not throw; a query that fails counts as Missing.
    if (!std::filesystem::exists(file, ec)) return Read::Missing;
    std::string why;
    std::optional<json> read = eng::JsonFile::Read(file, why);
    if (!read) {
        // "not valid JSON: ...", "cannot be opened (...)": said of the file.
        error = "is " + why;
        return Read::Damaged;
    }
    const json& doc = *read;
    auto list = doc.is_object() ? doc.find("wrongPaths") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        error = "needs {\"wrongPaths\": [ ... ]}";
        return Read::Damaged;
    }
    // An empty list is Ok and leaves out empty.
    for (size_t i = 0; i < list->size(); ++i) {
        Path p;
        error = ReadPath((*list)[i], i, p);
        if (!error.empty()) {
            out.clear();
            return Read::Damaged;
        }
        out.push_back(std::move(p));
    }
    return Read::Ok;
}
