// sdk.json in the data folder is the player's to break: whatever stands there, the
// game starts, says once what it did not like, and goes on with the defaults.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/SdkConfig.h"

namespace fs = std::filesystem;

namespace {

// One way to spoil sdk.json. The make function gets the path where the file should stand, in a
// freshly made folder, and logSays is a part of the expected warning.
struct BadFile {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* logSays;
};

// The stream is a temporary, so the file is flushed and closed when the statement ends and Load
// can read the whole text.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

}  // namespace

TEST(SdkConfigTest, ABadFileGetsOneLineAndTheDefaults) {
    const fs::path dir = fs::temp_directory_path() / ("gloam_sdkconfig_" + std::to_string(getpid()));
    // The pipe matters because opening one for reading waits until a writer comes, so its kind has
    // to be found out before it is opened. 3e9 is a fine JSON number but lies past the 2147483647
    // of a 32-bit int, so it fails on range and not on syntax.
    const std::vector<BadFile> cases = {
        {"a folder in its place", [](const fs::path& f) { fs::create_directories(f); }, "is not a file"},
        {"a pipe in its place", [](const fs::path& f) { mkfifo(f.c_str(), 0644); }, "is not a file"},
        {"a number too large to hold", [](const fs::path& f) { Write(f, R"({"adverts": {"loadDelay": 1e999}})"); },
         "is not valid JSON"},
        {"failLoads past an int", [](const fs::path& f) { Write(f, R"({"adverts": {"failLoads": 3e9}})"); },
         "\"failLoads\" must be a number from 0"},
        {"a negative delay", [](const fs::path& f) { Write(f, R"({"store": {"initDelay": -1}})"); },
         "\"initDelay\" must be a number from 0"},
        {"garbage", [](const fs::path& f) { Write(f, "{\"adverts\": [\xff\xfe"); }, "is not valid JSON"},
        {"empty", [](const fs::path& f) { Write(f, ""); }, "is not valid JSON"},
        {"not an object", [](const fs::path& f) { Write(f, "[1, 2]"); }, "expected a JSON object"},
        {"a price that is a number", [](const fs::path& f) { Write(f, R"({"store": {"prices": {"a": 1}}})"); },
         "must be text"},
        {"deep nesting", [](const fs::path& f) { Write(f, std::string(100000, '[')); }, "is not valid JSON"},
        {"a symlink loop", [](const fs::path& f) { fs::create_symlink(f, f); }, "is not a file"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away whatever the last case made, be it a folder, a pipe or a link, so that the
        // next one starts with no sdk.json.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(dir / "sdk.json");
        std::vector<std::string> lines;
        // The sink holds a reference to lines, so it has to be taken out again before lines goes
        // out of scope at the end of the pass.
        eng::Log::SetSink([&](eng::LogLevel level, std::string_view, const std::string& m) {
            if (level >= eng::LogLevel::Warn) lines.push_back(m);
            return true;
        });
        // 77 is not the default, so reading 0 afterwards proves that a failed load resets the
        // settings instead of leaving the old ones.
        sdk::SdkConfig::Current().failLoads = 77;
        sdk::SdkConfig::Load(dir, false);
        eng::Log::SetSink(nullptr);
        const sdk::SdkConfig& got = sdk::SdkConfig::Current();
        EXPECT_EQ(got.failLoads, 0);
        EXPECT_EQ(got.loadDelay, sdk::SdkConfig{}.loadDelay);
        EXPECT_EQ(got.storeInitDelay, sdk::SdkConfig{}.storeInitDelay);
        // Exactly one warning or error is allowed, and the test stops otherwise, as lines[0] is
        // read next.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.logSays), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("using the default behaviour"), std::string::npos) << lines[0];
    }
    // The largest failLoads it takes still fits.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Write(dir / "sdk.json", R"({"adverts": {"failLoads": 1000000}})");
    sdk::SdkConfig::Load(dir, false);
    EXPECT_EQ(sdk::SdkConfig::Current().failLoads, 1000000);
    fs::remove_all(dir);
    // The settings are shared by the whole program, so the defaults are put back for the tests
    // that follow.
    sdk::SdkConfig::Current() = sdk::SdkConfig{};
}
