/*
 * Checks that rendered songs are kept on disk and read back exactly, and that a bad entry is
 * refused, logged and replaced. The fixture points the cache at a folder of its own, writes a
 * small song and gathers audio log lines in lines_. The tests then go through
 * SongRenderer::RenderFile for the whole path, or through SongCache::Load for a single entry. The
 * number of log lines is part of what is checked, so lines_ is cleared between steps that are
 * judged apart.
 */
#include "engine/audio/SongCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/SongRenderer.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

class SongCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("gloam_songcache_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        saved_ = SongCache::Folder();
        // Only the path is set; the folder is not created here, which the last test relies on when
        // it checks that nothing was written.
        SongCache::SetFolder(dir_ / "cache");
        Log::SetSink([this](LogLevel, std::string_view source, const std::string& msg) {
            if (source == "audio") lines_.push_back(msg);
            return false;
        });
        song_ = dir_ / "tune.song.json";
        // The unnamed stream closes at the end of the statement, so the song is complete on disk
        // before a render reads it.
        std::ofstream(song_) << R"({"tempo": 120, "bars": 1, "tracks": [{"program": 0, "notes": [[0, 60, 1], [2, 64, 1]]}]})";
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        SongCache::SetFolder(saved_);
        std::filesystem::remove_all(dir_);
    }
    // A failed render is recorded and gives an empty vector; ASSERT cannot be used here because it
    // needs a function that returns void.
    std::vector<float> Render() {
        std::string err;
        auto pcm = SongRenderer::RenderFile(song_, err);
        EXPECT_TRUE(pcm) << err;
        return pcm ? *pcm : std::vector<float>{};
    }
    // Works out the entry's path from the song's raw bytes and the sound font; the exists check
    // below holds only if the renderer builds its key from the same two.
    std::filesystem::path Entry() {
        std::ifstream in(song_, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return SongCache::EntryFor(SongCache::Key(text, SongRenderer::SoundFont()));
    }
    std::filesystem::path dir_, saved_, song_;
    std::vector<std::string> lines_;
};

TEST_F(SongCacheTest, ASecondRenderComesFromTheCacheSampleForSample) {
    const std::vector<float> first = Render();
    ASSERT_FALSE(first.empty());
    ASSERT_TRUE(std::filesystem::exists(Entry()));
    auto t0 = std::chrono::steady_clock::now();
    const std::vector<float> again = Render();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500)) << "rendered again";
    EXPECT_EQ(again, first);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(SongCacheTest, ADamagedEntrySaysSoOnceAndIsRenderedAgain) {
    const std::vector<float> good = Render();
    const auto entry = Entry();
    // Taken while the entry is whole. It stays valid for the later cases because every round ends
    // with the entry written again.
    const auto size = std::filesystem::file_size(entry);
    struct Damage { const char* what; std::function<void()> apply; };
    const Damage cases[] = {
        {"cut short", [&] { std::filesystem::resize_file(entry, size / 2); }},
        {"a flipped byte", [&] {
             std::fstream f(entry, std::ios::in | std::ios::out | std::ios::binary);
             // Five bytes from the end is inside the second-last sample: the length still fits, so
             // only a look at the contents can find this.
             f.seekp(std::streamoff(size - 5));
             f.put('\x7f');
         }},
        {"not an entry at all", [&] { std::ofstream(entry, std::ios::trunc) << "hello"; }},
    };
    for (const Damage& d : cases) {
        d.apply();
        lines_.clear();
        EXPECT_EQ(Render(), good) << d.what;
        ASSERT_EQ(lines_.size(), 1u) << d.what;
        EXPECT_NE(lines_[0].find("damaged"), std::string::npos) << lines_[0];
        lines_.clear();
        EXPECT_EQ(Render(), good) << d.what << ": the entry was written afresh";
        EXPECT_TRUE(lines_.empty()) << d.what;
    }
}

// An entry's header is never trusted: a count the file cannot hold, one past the
// longest song, and things that are not files at all each read as damaged at once,
// before anything is allocated or a read can block.
TEST_F(SongCacheTest, ALyingHeaderOrAFileThatIsNotOneIsRefusedBeforeAnyAllocation) {
    const std::string key = "00000000liar0000";
    const auto entry = SongCache::EntryFor(key);
    std::filesystem::create_directories(entry.parent_path());
    auto header = [&](uint64_t samples, uint64_t realSamples) {
        std::ofstream out(entry, std::ios::binary | std::ios::trunc);
        out.write("GLSONG2\n", 8);
        out.write(reinterpret_cast<const char*>(&samples), 8);
        const uint64_t checksum = 0;
        out.write(reinterpret_cast<const char*>(&checksum), 8);
        out.close();
        // Sets the true length apart from the claimed one: header(2, 4) claims 2 samples but
        // leaves 24 + 16 = 40 bytes.
        std::filesystem::resize_file(entry, 24 + realSamples * sizeof(float));  // sparse: cheap however large
    };
    struct Case { const char* what; std::function<void()> make; const char* says; };
    // For 2^63 samples the size in bytes, four times that, wraps to 0 in 64 bits, so a plain
    // product says nothing about the file. In the odd and the too-long case the count does match
    // the file, which leaves parity and the limit as the grounds for refusal.
    const Case cases[] = {
        {"2^31 samples claimed by a 24-byte entry", [&] { header(uint64_t(1) << 31, 0); }, "header says"},
        {"2^63 samples claimed", [&] { header(uint64_t(1) << 63, 4); }, "header says"},
        {"fewer claimed than the file holds", [&] { header(2, 4); }, "header says"},
        {"an odd count", [&] { header(3, 3); }, "header says"},
        {"past the longest song, file and all", [&] { header(SongCache::kMostSamples + 2, SongCache::kMostSamples + 2); },
         "header says"},
        {"shorter than a header", [&] { std::ofstream(entry, std::ios::trunc) << "GLSONG2"; }, "too short"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(entry.c_str(), 0644), 0); }, "not a file"},
        {"a folder", [&] { std::filesystem::create_directories(entry); }, "not a file"},
        {"a symlink loop", [&] { std::filesystem::create_symlink(entry, entry); }, "not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a pipe or a folder, which the next one could not
        // overwrite.
        std::filesystem::remove_all(entry);
        c.make();
        lines_.clear();
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_FALSE(SongCache::Load(key).has_value());
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find(c.says), std::string::npos) << lines_[0];
    }
    std::filesystem::remove_all(entry);
}

TEST_F(SongCacheTest, TheKeyFollowsTheSongAndTheSoundFont) {
    const std::string a = SongCache::Key("{\"bars\": 1}", SongRenderer::SoundFont());
    EXPECT_EQ(a, SongCache::Key("{\"bars\": 1}", SongRenderer::SoundFont()));
    EXPECT_NE(a, SongCache::Key("{\"bars\": 2}", SongRenderer::SoundFont()));
    const auto otherFont = dir_ / "other.sf2";
    std::ofstream(otherFont) << "x";
    EXPECT_NE(a, SongCache::Key("{\"bars\": 1}", otherFont));
    // With no folder the cache is off and nothing is written.
    SongCache::SetFolder({});
    EXPECT_FALSE(Render().empty());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "cache"));
}

}  // namespace
}  // namespace eng
