// The analytics log is capped: it rotates into one old file at its size, and two
// sinks on one folder (two copies of the game) follow each other's rotation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sdk/AnalyticsSink.h"

namespace fs = std::filesystem;

namespace {

int Lines(const fs::path& file) {
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

}  // namespace

TEST(AnalyticsSinkTest, TheLogRotatesAtItsSizeAndKeepsOneOldFile) {
    const fs::path dir = fs::temp_directory_path() / ("gloam_analytics_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    sdk::AnalyticsSink& sink = sdk::AnalyticsSink::Get();
    constexpr long kCap = 2000;
    sink.SetRotateBytes(kCap);
    sink.Open(dir);
    constexpr int kEvents = 2000;  // some 60 bytes each: dozens of rotations
    for (int i = 0; i < kEvents; ++i) sink.Send("firebase", "LevelLoaded_" + std::to_string(i));
    sink.Close();
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"analytics.jsonl", "analytics.jsonl.1"}));
    EXPECT_LE(fs::file_size(dir / "analytics.jsonl"), uintmax_t(kCap + 100));
    EXPECT_LE(fs::file_size(dir / "analytics.jsonl.1"), uintmax_t(kCap + 100));
    EXPECT_EQ(sink.Total(), kEvents) << "every event is still counted";
    // The newest event is in the fresh file, the lines before it in the old one.
    std::ifstream fresh(dir / "analytics.jsonl");
    std::string last;
    for (std::string line; std::getline(fresh, line);) last = line;
    EXPECT_NE(last.find("LevelLoaded_" + std::to_string(kEvents - 1)), std::string::npos) << last;
    EXPECT_GT(Lines(dir / "analytics.jsonl.1"), 10);

    // Another copy rotated the file under this one: this one follows to the fresh file
    // instead of writing on into the old one.
    sink.SetRotateBytes(1 << 20);
    fs::remove_all(dir);
    fs::create_directories(dir);
    sink.Open(dir);
    sink.Send("firebase", "before");
    fs::rename(dir / "analytics.jsonl", dir / "analytics.jsonl.1");  // what the other copy does
    std::ofstream(dir / "analytics.jsonl") << "";
    sink.Send("firebase", "after");
    sink.Close();
    EXPECT_EQ(Lines(dir / "analytics.jsonl.1"), 1);
    EXPECT_EQ(Lines(dir / "analytics.jsonl"), 1);
    sink.SetRotateBytes(sdk::AnalyticsSink::kRotateBytes);
    fs::remove_all(dir);
}
