/*
 * Runs the asset lint over small temporary trees and checks what it reports, counts and prints. A
 * table pairs each file's text with the problem expected of it, and the first test writes the
 * whole table into one tree, so a bad file must not disturb the verdict on its neighbours. The
 * printed report is captured through a temporary file to check the summary line and the exit code.
 * The last test mixes broken files with references that lead nowhere and expects one problem for
 * each fault.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/resources/AssetLint.h"
#include "tests/unit/resources/PrefabFixtures.h"
#include "tests/unit/resources/TempAssets.h"

namespace {

// One tree holding every case: each file is checked by the rule of its kind.
struct LintCase {
    // Path below the temporary root. The report names files the same way, so it also serves as the
    // key when problems are matched to cases.
    const char* file;
    const char* text;
    const char* problem;  // a part of the file's one problem line; nullptr: clean
};

// Seven cases, five with a problem. The SVG rows separate a file that cannot be read from those
// that load but leave no visible pixel, either by having no shapes or by zero opacity.
const LintCase kCases[] = {
    {"Prefabs/Good.json", R"({"format": 1, "root": {"name": "Good", "components": [{"type": "RpTarget"}]}})", nullptr},
    {"Prefabs/Broken.json",
     R"({"format": 1, "root": {"name": "Broken", "components": [{"type": "RpTarget", "fields": {"hits": 1.5}}]}})",
     "Prefabs/Broken.json: Broken: RpTarget.hits: expected a whole number"},
    {"Art/palette.json", R"({"red": "#ff0000",})", "not valid JSON"},
    {"Art/good.svg",
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#f00"/></svg>)",
     nullptr},
    {"Art/garbage.svg", "this is not a picture", "not a readable SVG"},
    {"Art/empty.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"></svg>)", "draws nothing"},
    {"Art/invisible.svg",
     R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#f00" opacity="0"/></svg>)",
     "draws nothing"},
};

// Returns what Print writes, and its return value through exitCode. At most 8191 bytes are read
// back, so a much longer report would be cut and its summary, near the end, could be missed.
std::string Printed(const eng::AssetLint::Report& report, int& exitCode) {
    std::FILE* out = std::tmpfile();
    exitCode = eng::AssetLint::Print(report, out);
    // The position stands at the end after writing; without going back to the start the read would
    // return nothing.
    std::rewind(out);
    char buf[8192] = {};
    size_t n = std::fread(buf, 1, sizeof buf - 1, out);
    std::fclose(out);
    return std::string(buf, n);
}

}  // namespace

TEST(AssetLint, EachFileIsCheckedByTheRuleOfItsKindAndUnknownKindsAreSkipped) {
    testing_support::TempAssets assets;
    int problems = 0;
    for (const LintCase& c : kCases) {
        assets.Write(c.file, c.text);
        if (c.problem) ++problems;
    }
    assets.Write("Notes/todo.txt", "nothing reads this");
    assets.Write(".hidden/notes.json", "not json, but hidden");

    eng::AssetLint::Report report = eng::AssetLint::Run(assets.Root());
    const int cases = static_cast<int>(std::size(kCases));
    // The seven cases and the text file make 8. The text file counts as seen but not as checked,
    // which is why the next count is 7.
    EXPECT_EQ(report.files, cases + 1);  // the hidden folder is not looked at
    EXPECT_EQ(report.checked, cases);
    EXPECT_EQ(report.skipped[".txt"], 1);
    std::map<std::string, std::vector<std::string>> byFile;
    for (const auto& p : report.problems) byFile[p.file].push_back(p.ToString());
    for (const LintCase& c : kCases) {
        // Looking up a file without problems creates an empty list, so clean cases need no
        // separate search.
        const auto& lines = byFile[c.file];
        if (!c.problem) {
            EXPECT_TRUE(lines.empty()) << c.file << ": " << (lines.empty() ? "" : lines[0]);
            continue;
        }
        // Also guards the access to the first line below.
        ASSERT_EQ(lines.size(), 1u) << c.file;
        EXPECT_NE(lines[0].find(c.problem), std::string::npos) << lines[0];
    }

    int exitCode = 0;
    std::string text = Printed(report, exitCode);
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(text.find("Prefabs/Broken.json: Broken: RpTarget.hits: expected a whole number\n"), std::string::npos);
    // The line expected here is "8 files, 5 problems". The leading newline pins it to the start of
    // a line, so "18 files" would not match.
    EXPECT_NE(text.find("\n" + std::to_string(cases + 1) + " files, " + std::to_string(problems) + " problems\n"),
              std::string::npos)
        << text;
}

TEST(AssetLint, ACleanTreeExitsZero) {
    testing_support::TempAssets assets;
    assets.Write("Prefabs/Good.json", R"({"format": 1, "root": {"name": "Good"}})");
    // Starts at the failing value, so the check passes only if the lint really returned 0.
    int exitCode = 1;
    Printed(eng::AssetLint::Run(assets.Root()), exitCode);
    EXPECT_EQ(exitCode, 0);
}

// Whatever a file does wrong, the lint says so in the reader's own line and goes on
// with the rest: bad numbers, a folder in a file's place, paths to nothing.
TEST(AssetLint, BadInputIsReportedPerFileAndTheLintGoesOn) {
    testing_support::TempAssets assets;
    assets.Write("Art/ok.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)");
    assets.Write("Sounds/ding.sfx.json", R"({"wave": "sine"})");
    assets.Write("Sounds/aliases.json", R"({"aliases": {"dong": "ding"}})");
    // 1e999 is well-formed JSON but far beyond the largest double, about 1.8e308.
    assets.Write("Prefabs/Huge.json", R"({"format": 1, "root": {"name": "Huge", "position": [1e999, 0]}})");
    // A folder whose name ends like a prefab file, so a check by name alone would try to read it.
    std::filesystem::create_directories(assets.Root() / "Prefabs/Folder.json");
    // "Good" reaches its sound through the alias from "dong" to "ding". "Bad" names a missing
    // sprite, sound and skeleton, and "Escape" steps out of the resource root with "..".
    assets.Write("Levels/level_1.json", R"({"format": 1, "root": {"name": "Level", "children": [
        {"name": "Good", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Art/ok"}},
                                        {"type": "AudioSource", "fields": {"clip": "Sounds/dong"}}]},
        {"name": "Bad", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Art/missing"}},
                                       {"type": "AudioSource", "fields": {"clip": "Sounds/none"}},
                                       {"type": "SkeletonAnimation", "fields": {"skeletonData": "Skeletons/nobody"}}]},
        {"name": "Escape", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "../outside"}}]}]}})");
    assets.Write("Prefabs/Last.json", R"({"format": 1, "root": {"name": "Last"}})");
    eng::AssetLint::Report report = eng::AssetLint::Run(assets.Root());
    std::string all;
    for (auto& p : report.problems) all += p.ToString() + "\n";
    EXPECT_NE(all.find("Prefabs/Huge.json: not valid JSON: a number too big for a double"), std::string::npos) << all;
    EXPECT_NE(all.find("Prefabs/Folder.json: is a folder, not a file"), std::string::npos) << all;
    EXPECT_NE(all.find("Levels/level_1.json: Level/Bad: SpriteRenderer.sprite: no sprite 'Art/missing' inside the resource root"),
              std::string::npos) << all;
    EXPECT_NE(all.find("Level/Bad: AudioSource.clip: no sound 'Sounds/none'"), std::string::npos) << all;
    EXPECT_NE(all.find("Level/Bad: SkeletonAnimation.skeletonData: no skeleton 'Skeletons/nobody'"), std::string::npos) << all;
    EXPECT_NE(all.find("Level/Escape: SpriteRenderer.sprite: no sprite '../outside' inside the resource root"),
              std::string::npos) << all;
    EXPECT_EQ(all.find("Level/Good"), std::string::npos) << "an existing sprite and an aliased sound are fine\n" << all;
    // Huge and Folder give one problem each, "Bad" three and "Escape" one. The exact total also
    // proves that the valid files added none.
    EXPECT_EQ(report.problems.size(), 6u) << all;
}
