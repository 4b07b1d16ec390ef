#include <gtest/gtest.h>

#include <cstdio>

#include "engine/resources/AssetLint.h"
#include "tests/unit/resources/PrefabFixtures.h"
#include "tests/unit/resources/TempAssets.h"

TEST(AssetLint, ReportsEachBrokenFileWithItsFieldAndSkipsUnknownKinds) {
    testing_support::TempAssets assets;
    assets.Write("Prefabs/Good.json", R"({"format": 1, "root": {"name": "Good", "components": [{"type": "RpTarget"}]}})");
    assets.Write("Prefabs/Broken.json",
                 R"({"format": 1, "root": {"name": "Broken", "components": [{"type": "RpTarget", "fields": {"hits": 1.5}}]}})");
    assets.Write("Art/palette.json", R"({"red": "#ff0000",})");
    assets.Write("Notes/todo.txt", "nothing reads this");
    assets.Write(".hidden/notes.json", "not json, but hidden");

    eng::AssetLint::Report report = eng::AssetLint::Run(assets.Root());
    EXPECT_EQ(report.files, 4);
    EXPECT_EQ(report.checked, 3);
    EXPECT_EQ(report.skipped[".txt"], 1);
    ASSERT_EQ(report.problems.size(), 2u);
    EXPECT_EQ(report.problems[0].file, "Art/palette.json");
    EXPECT_NE(report.problems[0].what.find("not valid JSON"), std::string::npos);
    EXPECT_EQ(report.problems[1].ToString(), "Prefabs/Broken.json: Broken: RpTarget.hits: expected a whole number");

    std::FILE* out = std::tmpfile();
    EXPECT_EQ(eng::AssetLint::Print(report, out), 1);
    std::rewind(out);
    char buf[4096] = {};
    size_t n = std::fread(buf, 1, sizeof buf - 1, out);
    std::fclose(out);
    std::string text(buf, n);
    EXPECT_NE(text.find("Prefabs/Broken.json: Broken: RpTarget.hits: expected a whole number\n"), std::string::npos);
    EXPECT_NE(text.find("\n4 files, 2 problems\n"), std::string::npos) << text;
}

TEST(AssetLint, ACleanTreeExitsZero) {
    testing_support::TempAssets assets;
    assets.Write("Prefabs/Good.json", R"({"format": 1, "root": {"name": "Good"}})");
    eng::AssetLint::Report report = eng::AssetLint::Run(assets.Root());
    std::FILE* out = std::tmpfile();
    EXPECT_EQ(eng::AssetLint::Print(report, out), 0);
    std::fclose(out);
}

// Whatever a file does wrong, the lint says so in the reader's own line and goes on
// with the rest: bad numbers, a folder in a file's place, paths to nothing.
TEST(AssetLint, BadInputIsReportedPerFileAndTheLintGoesOn) {
    testing_support::TempAssets assets;
    assets.Write("Art/ok.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)");
    assets.Write("Sounds/ding.sfx.json", R"({"wave": "sine"})");
    assets.Write("Sounds/aliases.json", R"({"aliases": {"dong": "ding"}})");
    assets.Write("Prefabs/Huge.json", R"({"format": 1, "root": {"name": "Huge", "position": [1e999, 0]}})");
    std::filesystem::create_directories(assets.Root() / "Prefabs/Folder.json");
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
    EXPECT_EQ(report.problems.size(), 6u) << all;
}
