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
