#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/JsonFile.h"

namespace fs = std::filesystem;

// Every way a data file can go wrong comes back as one sentence, never as an exception.
TEST(JsonFileTest, EveryFailureIsOneSentence) {
    fs::path dir = fs::temp_directory_path() / ("gloam_json_" + std::to_string(getpid()));
    fs::create_directories(dir / "folder.json");
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file written
        const char* says;
    } cases[] = {
        {"ok.json", R"({"a": [1, 2.5, "x"]})", ""},
        {"huge.json", R"({"a": 1e999})", "not valid JSON: a number too big for a double"},
        {"syntax.json", R"({"a": 1,})", "not valid JSON: parse error at line 1, column 9"},
        {"empty.json", "", "not valid JSON"},
        {"folder.json", nullptr, "is a folder, not a file"},
        {"missing.json", nullptr, "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text) std::ofstream(dir / c.name, std::ios::binary) << c.text;
        std::string error;
        auto doc = eng::JsonFile::Read(dir / c.name, error);
        EXPECT_EQ(doc.has_value(), std::string(c.says).empty());
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
    }
    // A reader's own mistake (text read as a number) is caught the same way.
    std::string error;
    auto doc = eng::JsonFile::Read(dir / "ok.json", error);
    ASSERT_TRUE(doc);
    EXPECT_FALSE(eng::JsonFile::Guard([&] { (void)(*doc)["a"][2].get<int>(); }, error));
    EXPECT_EQ(error, "type must be number, but is string");
    EXPECT_EQ(eng::JsonFile::Line("Levels/level_1.json", "Level/Node1", error),
              "Levels/level_1.json: Level/Node1: type must be number, but is string");
    fs::remove_all(dir);
}
