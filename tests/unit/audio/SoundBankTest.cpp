/*
 * Runs the audio code from asset files to mixed samples: finding and decoding sounds, rendering
 * songs and effects, and playing them through AudioSystem. The TempAssets fixture swaps in a
 * temporary asset root, song cache and log sink, and its tests write just the files they need.
 * Headless playback tests drive time by hand: a source asks for a clip, Update moves the clock and
 * mixes, and the mixer's voices or the captured output show what was heard. Asset root, cache
 * folder and log sink are shared by the whole process, so whatever a test sets it must put back.
 */
#include "engine/audio/SoundBank.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>
#include <unistd.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SfxSynth.h"
#include "engine/audio/SongCache.h"
#include "engine/audio/SongRenderer.h"
#include "engine/audio/SoundExport.h"
#include "engine/audio/WavFile.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace eng {
namespace {

std::filesystem::path RealAssets() {
    if (const char* env = std::getenv("GLOAM_ASSETS")) return env;
#ifdef GLOAM_SOURCE_DIR
    return std::filesystem::path(GLOAM_SOURCE_DIR) / "assets";
#else
    return "/work/main/assets";
#endif
}

// A throw-away asset root with a few files, and a log sink that counts audio lines.
class TempAssets : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("gloam_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "Sounds");
        saved_ = AssetRoot::Get();
        AssetRoot::Set(root_);
        savedCache_ = SongCache::Folder();
        SongCache::SetFolder(root_ / "cache");  // every test renders its songs afresh
        // Lines logged once per run are remembered across tests; without the reset, a test could
        // miss a line because an earlier one had already caused it.
        Log::ResetOnce();
        Log::SetSink([this](LogLevel, std::string_view source, const std::string& msg) {
            if (source == "audio") lines_.push_back(msg);
            return false;
        });
    }
    void TearDown() override {
        // The sink captures this, so it is removed before the fixture is destroyed and before
        // later tests log.
        Log::SetSink(nullptr);
        AssetRoot::Set(saved_);
        SongCache::SetFolder(savedCache_);
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(root_ / rel, std::ios::binary) << text;
    }
    std::filesystem::path root_, saved_, savedCache_;
    std::vector<std::string> lines_;
};

const char* kBeep = R"({"layers": [{"wave": "sine", "note": 81, "dur": 0.05}]})";

TEST_F(TempAssets, MissingSoundLogsOnceAndPlaysNothing) {
    SoundBank bank;
    // Get hands back an empty clip, not null, when a sound is missing, so the result can be used
    // without a check.
    EXPECT_TRUE(bank.Get("Sounds/sfx_nope")->Empty());
    EXPECT_TRUE(bank.Get("Sounds/sfx_nope")->Empty());
    EXPECT_EQ(lines_.size(), 1u);
    // The system has a bank of its own, so an unchanged count here shows that the once-only rule
    // spans banks.
    AudioSystem audio;
    audio.Init({.headless = true});
    EXPECT_EQ(audio.PlayOneShot("Sounds/sfx_nope"), 0u);
    EXPECT_EQ(audio.PlayOneShot("Sounds/sfx_nope"), 0u);
    EXPECT_EQ(lines_.size(), 1u) << "once per run, not once per bank or per play";
    EXPECT_EQ(audio.GetMixer().ActiveVoices(), 0);
    EXPECT_TRUE(bank.Get("../outside")->Empty());
}

TEST_F(TempAssets, DamagedFilesGiveOneLineAndAnEmptyClip) {
    struct Case { const char* file; std::string text; };
    // A header that stops after the fmt tag, and one whose encoding is not PCM (7 = mu-law).
    auto bytes = [](std::initializer_list<int> b) { std::string out; for (int c : b) out += char(c); return out; };
    std::string wavHeaderOnly = "RIFF" + bytes({0x24, 0, 0, 0}) + "WAVEfmt " + bytes({0x10, 0, 0, 0});
    // The fields are little-endian: tag 7, 2 channels, 0xbb80 = 48000 Hz, a byte rate of 0, 4
    // bytes a frame, 16 bits a sample, and then an empty data chunk.
    std::string wavBadFormat = wavHeaderOnly + bytes({7, 0, 2, 0, 0x80, 0xbb, 0, 0, 0, 0, 0, 0, 4, 0, 16, 0}) + "data" +
                               bytes({0, 0, 0, 0});
    // The JSON cases go from broken syntax through wrong types and an unknown wave to values out
    // of range: a length of 1e9, a note of 300 where MIDI ends at 127, a tempo of 0.
    const Case cases[] = {
        {"Sounds/a.sfx.json", "{ not json"},
        {"Sounds/b.sfx.json", R"({"layers": 3})"},
        {"Sounds/c.sfx.json", R"({"layers": [{"wave": "kazoo"}]})"},
        {"Sounds/d.sfx.json", R"({"layers": [{"freq": "high"}]})"},
        {"Sounds/e.sfx.json", R"({"length": 1e9, "layers": [{}]})"},
        {"Sounds/f.wav", "this is not a wave file"},
        {"Sounds/g.wav", wavHeaderOnly},
        {"Sounds/h.wav", wavBadFormat},
        {"Sounds/i.song.json", R"({"tempo": 120, "tracks": [{"notes": [[0, 300, 1]]}]})"},
        {"Sounds/j.song.json", R"({"tempo": 0, "tracks": []})"},
    };
    SoundBank bank;
    for (const Case& c : cases) {
        Write(c.file, c.text);
        // The bank takes paths without their ending, so everything from the first dot goes:
        // Sounds/a.sfx.json becomes Sounds/a.
        std::string path = std::string(c.file).substr(0, std::string(c.file).find('.'));
        lines_.clear();
        EXPECT_TRUE(bank.Get(path)->Empty()) << c.file;
        EXPECT_EQ(lines_.size(), 1u) << c.file;
        if (!lines_.empty()) {
            // Dropping the 7 characters of Sounds/ leaves the file name, which the log line must
            // contain so that the reader knows which file to mend.
            EXPECT_NE(lines_[0].find(std::string(c.file).substr(7)), std::string::npos) << lines_[0];
        }
    }
}

TEST_F(TempAssets, AliasesResolveButOwnFilesWin) {
    Write("Sounds/sfx_win_a.sfx.json", kBeep);
    Write("Sounds/sfx_lose_lvl8.sfx.json", kBeep);
    Write("Sounds/aliases.json", R"({"aliases": {"sfx_win_lvl3": "sfx_win_a", "sfx_lose_lvl8": "sfx_win_a",
        "loop_a": "loop_b", "loop_b": "loop_a", "dangling": "sfx_gone"}})");
    SoundBank bank;
    EXPECT_EQ(bank.Resolve("Sounds/sfx_win_lvl3"), "Sounds/sfx_win_a");
    EXPECT_EQ(bank.Resolve("Sounds/sfx_lose_lvl8"), "Sounds/sfx_lose_lvl8");
    EXPECT_FALSE(bank.Get("Sounds/sfx_win_lvl3")->Empty());
    EXPECT_FALSE(bank.Has("Sounds/loop_a")) << "an alias loop resolves to nothing, without hanging";
    EXPECT_FALSE(bank.Has("Sounds/dangling"));
    Write("Sounds/aliases.json", "[1, 2");
    // A new bank meets the damaged table. The count below covers the whole test, so the loop and
    // the dangling alias must have been silent.
    SoundBank fresh;
    EXPECT_FALSE(fresh.Has("Sounds/sfx_win_lvl3"));
    EXPECT_EQ(lines_.size(), 1u) << "a damaged alias table is reported once";
}

TEST_F(TempAssets, WavFilesDecodeAndExportRoundTrips) {
    // 8 kHz mono 16-bit: upsampled to 48 kHz stereo with the same duration.
    std::vector<float> s(2 * 4800);
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(float(i / 2) * 0.05f);
    AudioClip clip("x", s);
    auto bytes = WavFile::Encode(clip);
    std::string err;
    auto back = WavFile::Decode(bytes, err);
    ASSERT_TRUE(back) << err;
    ASSERT_EQ(back->size(), s.size());
    for (size_t i = 0; i < s.size(); ++i) ASSERT_NEAR((*back)[i], s[i], 1.0f / 32000);
    // Rewrite the header as 8 kHz mono 8-bit.
    std::vector<uint8_t> mono(bytes.begin(), bytes.begin() + 44);
    // Byte 22 holds the channel count, 24 to 27 the rate (0x1f40 = 8000), 32 the frame size and 34
    // the bits per sample. They have to agree with each other and with the data added next; its
    // length, 0x0320 = 800, goes into bytes 40 to 43.
    mono[22] = 1; mono[24] = 0x40; mono[25] = 0x1f; mono[26] = 0; mono[34] = 8; mono[32] = 1;
    // 8-bit WAV samples are unsigned with silence at 128, so this swings between 68 and 188.
    for (int i = 0; i < 800; ++i) mono.push_back(uint8_t(128 + (i % 2 ? 60 : -60)));
    mono[40] = 0x20; mono[41] = 0x03; mono[42] = 0; mono[43] = 0;
    auto up = WavFile::Decode(mono, err);
    ASSERT_TRUE(up) << err;
    // Going from 8 to 48 kHz makes 6 frames of each one, 4800 in all; the margin is one source
    // frame.
    EXPECT_NEAR(double(up->size() / 2), 800 * 6, 6);
    // Truncated data chunk: keeps what is there.
    bytes.resize(44 + 4 * 1000 + 3);
    auto part = WavFile::Decode(bytes, err);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->size(), size_t(2 * 1000));

    Write("Sounds/beep.sfx.json", kBeep);
    EXPECT_EQ(SoundExport::RenderToFile("Sounds/beep", root_ / "beep.wav"), 0);
    auto exported = WavFile::Read(root_ / "beep.wav", err);
    ASSERT_TRUE(exported);
    SoundBank bank;
    EXPECT_EQ(exported->size(), bank.Get("Sounds/beep")->Samples().size());
    lines_.clear();
    EXPECT_NE(SoundExport::RenderToFile("Sounds/none", root_ / "none.wav"), 0);
    EXPECT_EQ(lines_.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(root_ / "none.wav"));
}

TEST(SongRender, SameSongTwiceGivesIdenticalSamplesOfExactLength) {
    // The last note starts at beat 7.5 and lasts 2, so it ends at 9.5 in a song of 8 beats; the
    // extra 1.5 beats must wrap to the start instead of lengthening the loop.
    nlohmann::json song = nlohmann::json::parse(R"({
      "tempo": 120, "bars": 2, "tracks": [
        {"channel": 0, "program": 11, "notes": [[0, 72, 1], [1, 76, 1], [2, 79, 2], [7.5, 84, 2]]},
        {"channel": 9, "patterns": {"b": {"beats": 4, "notes": [[0, 36, 0.5], [1, 38, 0.5], [2, 36, 0.5], [3, 38, 0.5]]}},
         "play": ["b", "b"]}]})");
    std::string err;
    auto a = SongRenderer::Render(song, err);
    ASSERT_TRUE(a) << err;
    auto b = SongRenderer::Render(song, err);
    ASSERT_TRUE(b) << err;
    EXPECT_EQ(a->size(), size_t(2) * 192000) << "a 2-bar loop at 120 BPM is one 4 s cycle";
    EXPECT_TRUE(*a == *b);
    float peak = 0;
    for (float v : *a) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.7f, 1e-3f);
    EXPECT_GT(std::fabs((*a)[2 * 1000]), 0.0f) << "the held last note rings over the loop point";
}

TEST(GameSounds, EveryNameTheGamePlaysResolves) {
    std::filesystem::path saved = AssetRoot::Get();
    // These checks need the game's own files, so TempAssets does not fit and the root is saved and
    // restored by hand. Keep to EXPECT up to the last line: a failed ASSERT would return early and
    // leave the root changed for later tests.
    AssetRoot::Set(RealAssets());
    std::vector<std::string> names = {
        "sfx_button", "sfx_ui_select", "sfx_btn_play", "sfx_btn_setting_show", "sfx_btn_setting_close", "sfx_slide",
        "sfx_hint", "sfx_win_pop_up", "sfx_fail_sound", "sfx_eat_item", "sfx_item_colect", "sfx_keo_tay_dau_1",
        "sfx_keo_tay_dau_2", "sfx_tay_co_gian", "sfx_nam_vao_neo", "sfx_roi_xuong_dich", "sfx_dau_khi_cham_gai_1",
        "sfx_dau_khi_cham_gai_2", "sfx_cong_tac", "sfx_ray", "sfx_bomb", "sfx_TRAP_BREAK", "sfx_Trap_lvl2",
        "sfx_136_Native", "sfx_lose_lvl8", "sfx_lose_lvl9", "sfx_lose_lvl108", "sfx_lose_lvl126", "sfx_lose_lvl136",
        "sfx_TIME_COUTDOWN_LOOP", "sfx_GIFT_POPUP", "sfx_GET_IT_REWARD", "sfx_GET_IT_SWING_GIFT",
        "sfx_SELLECT_ITEM_SHOP", "sfx_bundle_buy", "sfx_coin_purchase", "sfx_dailly_collect", "sfx_trap_hive",
        "sfx_trap_boxing", "sfx_trap_zap", "sfx_trap_snowball", "sfx_trap_rival"};
    for (int n = 1; n <= 140; ++n) {
        names.push_back("sfx_win_lvl" + std::to_string(n));
        names.push_back("sfx_lose_lvl" + std::to_string(n));
    }
    SoundBank bank;
    for (const auto& n : names) EXPECT_TRUE(bank.Has("Sounds/" + n)) << n;
    // Every effect renders to something audible and short.
    for (const auto& path : bank.ListPaths({"Sounds"})) {
        ClipPtr c = bank.Get(path);
        EXPECT_GT(c->Peak(), 0.3f) << path;
        EXPECT_LT(c->Seconds(), 4.0) << path;
    }
    for (const char* song : {"menu_1", "menu_2", "select_1", "select_2", "play_1", "play_2", "xmas_menu",
                             "xmas_select", "xmas_play"})
        EXPECT_TRUE(bank.Has(std::string("Music/") + song)) << song;
    int beats = 0;
    for (const auto& path : bank.ListPaths({"Music/Beat"})) {
        std::ifstream in(*bank.FileFor(path));
        EXPECT_EQ(SongRenderer::LengthFrames(nlohmann::json::parse(in)), 192000) << path;
        ++beats;
    }
    // Without a minimum, an empty or misnamed folder would pass the loop above unnoticed.
    EXPECT_GE(beats, 8);
    AssetRoot::Set(saved);
}

TEST(AudioSystem, HeadlessUpdateMixesExactlyTheVirtualTime) {
    AudioSystem audio;
    audio.Init({.headless = true});
    ASSERT_TRUE(audio.IsHeadless());
    audio.StartCapture();
    // 600 steps of 1/60 s are 10 s, or 480000 frames at 800 a step. 1/60 has no exact binary form,
    // so a remainder lost at each step would show up here as a wrong total.
    for (int i = 0; i < 600; ++i) audio.Update(1.0 / 60);
    EXPECT_EQ(audio.GetMixer().Clock(), uint64_t(480000));
    EXPECT_EQ(audio.TakeCapture().size(), size_t(2) * 480000);
    EXPECT_EQ(AudioSystem::Current(), &audio);
    audio.Shutdown();
    EXPECT_EQ(AudioSystem::Current(), nullptr);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Windowed play renders songs on a worker: a screen asking for its music never waits,
// the track is heard once it is ready, and a stop or a destroyed source in the
// meantime leaves nothing playing.
// With no device and nothing captured nobody hears a song: it is never rendered (no
// worker, nothing in the song cache) while the clock runs on; once the output is
// captured it is rendered and plays from the sample it was asked for.
TEST_F(TempAssets, SongsNobodyHearsAreNotRendered) {
    std::filesystem::create_directories(root_ / "Music");
    Write("Music/tune.song.json", R"({"tempo": 120, "bars": 1, "tracks": [{"program": 0, "notes": [[0, 60, 1]]}]})");
    for (bool background : {true, false}) {
        AudioSystem audio;
        audio.Init({.headless = true, .backgroundSongs = background});
        // Locals go in reverse order, so the node and its source are destroyed before the audio
        // system they use.
        Node node("speaker");
        auto* music = node.AddComponent<AudioSource>();
        music->loop = true;
        music->SetClip("Music/tune");
        music->Play();
        for (int i = 0; i < 30; ++i) audio.Update(1.0 / 60);
        EXPECT_TRUE(music->isPlaying()) << "background " << background;
        EXPECT_FALSE(audio.Bank().IsCached("Music/tune")) << "rendered for nobody, background " << background;
        EXPECT_EQ(audio.GetMixer().ActiveVoices(), 0);
        EXPECT_NEAR(audio.GetMixer().ClockSeconds(), 0.5, 1e-3)
            << "the clock runs without it";
        audio.StartCapture();
        // A single Update has to be enough in both modes, so with a worker it must wait for the
        // song once the output is captured.
        audio.Update(1.0 / 60);
        EXPECT_TRUE(audio.Bank().IsCached("Music/tune"));
        EXPECT_EQ(audio.GetMixer().ActiveVoices(), 1);
        audio.Shutdown();
    }
}

TEST_F(TempAssets, SongsAskedForWhileRenderingStartWhenReadyAndStopsWin) {
    std::filesystem::create_directories(root_ / "Music");
    Write("Music/tune.song.json", R"({"tempo": 120, "bars": 1, "tracks": [{"program": 0, "notes": [[0, 60, 1], [2, 64, 1]]}]})");
    Write("Music/other.song.json", R"({"tempo": 120, "bars": 1, "tracks": [{"program": 0, "notes": [[0, 67, 2]]}]})");
    Write("Sounds/beep.sfx.json", kBeep);

    // Songs render only to be heard: SDL's dummy driver is a device nobody listens to.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    AudioSystem audio;
    audio.Init({.headless = false, .backgroundSongs = true});
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
    ASSERT_FALSE(audio.IsHeadless()) << "no dummy audio device";
    ASSERT_TRUE(audio.LoadsSongsInBackground());
    EXPECT_FALSE(audio.Bank().TryGet("Sounds/beep")->Empty()) << "quick sounds come at once";

    Node node("speaker");
    auto* music = node.AddComponent<AudioSource>();
    music->channel = "music";
    music->loop = true;
    music->SetClip("Music/tune");
    music->Play();
    EXPECT_TRUE(music->isPlaying()) << "waiting for its song counts as playing";
    EXPECT_EQ(audio.GetMixer().ActiveVoices(), 0);

    // Two requests that are given up at once: this one by Stop, the next by destroying its node,
    // after which nothing may reach back to the dead source. Both use a different song from the
    // first source, and a voice started for either would raise the count above 1.
    auto* stopped = node.AddComponent<AudioSource>();
    stopped->SetClip("Music/other");
    stopped->Play();
    stopped->Stop();
    EXPECT_FALSE(stopped->isPlaying());

    auto gone = std::make_unique<Node>("gone");
    auto* lost = gone->AddComponent<AudioSource>();
    lost->SetClip("Music/other");
    lost->Play();
    gone.reset();

    // Keeps calling Update while the worker renders, for at most 600 waits of 10 ms, about 6 s; if
    // no voice has started by then, the check below fails.
    for (int i = 0; i < 600 && audio.GetMixer().ActiveVoices() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        audio.Update(1.0 / 60);
    }
    ASSERT_EQ(audio.GetMixer().ActiveVoices(), 1) << "only the source still asking plays";
    EXPECT_TRUE(audio.Bank().IsCached("Music/tune"));
    // About a second more, which also gives the abandoned song time to turn up late; the voice
    // count after the loop would show it.
    for (int i = 0; i < 60; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));  // the device's clock is real time
        audio.Update(1.0 / 60);
    }
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GT(music->time(), 0.5);
    EXPECT_FALSE(stopped->isPlaying());
    EXPECT_EQ(audio.GetMixer().ActiveVoices(), 1);
    audio.Shutdown();
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A pulse of any width sits centred on zero: DC would eat headroom and thump when
// the sound starts and stops.
TEST(SfxRender, PulsesOfEveryWidthCarryNoDc) {
    // An uncentred pulse between -1 and 1 has a mean of 2 * duty - 1: -0.4 for 0.3 and 0.6 for
    // 0.8. Only 0.5 is balanced by itself, so the other widths are the real test.
    for (double duty : {0.1, 0.3, 0.5, 0.8}) {
        nlohmann::json sfx = {{"layers", {{{"wave", "square"}, {"freq", 220}, {"duty", duty}, {"dur", 0.5},
                                           {"attack", 0.001}, {"sustain", 1}, {"release", 0.001}}}}};
        std::string err;
        auto s = SfxSynth::Render(sfx, err);
        ASSERT_TRUE(s) << err;
        double sum = 0, peak = 0;
        // Steps by 2 to read the left channel alone, so the sum is divided by the number of
        // frames, not samples.
        for (size_t i = 0; i < s->size(); i += 2) sum += (*s)[i], peak = std::max(peak, std::fabs(double((*s)[i])));
        double mean = sum / double(s->size() / 2);
        EXPECT_LT(std::fabs(mean), 0.01 * peak) << "duty " << duty;
    }
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Headless, a song rendering on a worker changes nothing anyone can hear: a captured
// run waits for it and plays it from the sample it was asked for, so the output is the
// same sample for sample as a run that rendered it on the spot; a run nobody listens
// to never waits at all.
TEST_F(TempAssets, HeadlessSongsOnAWorkerSoundExactlyAsRenderedInPlace) {
    std::filesystem::create_directories(root_ / "Music");
    Write("Music/tune.song.json", R"({"tempo": 120, "bars": 1, "tracks": [{"program": 0, "notes": [[0, 60, 1], [2, 64, 1]]}]})");
    // One run of 90 steps, 1.5 s, with fresh objects every time; the caller picks where the song
    // renders and whether the output is captured.
    auto run = [&](bool background, bool capture) {
        AudioSystem audio;
        audio.Init({.headless = true, .backgroundSongs = background});
        audio.Bank().Clear();
        if (capture) audio.StartCapture();
        Node node("speaker");
        auto* music = node.AddComponent<AudioSource>();
        music->SetClip("Music/tune");
        for (int i = 0; i < 90; ++i) {
            // Starting at step 7 puts the song 7 * 800 = 5600 frames in, so a start that came late
            // or snapped to zero would shift the samples and fail the comparison.
            if (i == 7) music->Play();
            audio.Update(1.0 / 60);
        }
        std::vector<float> out = audio.TakeCapture();
        audio.Shutdown();
        return out;
    };
    const std::vector<float> inPlace = run(false, true);
    ASSERT_EQ(inPlace.size(), size_t(2) * 72000);
    const std::vector<float> onWorker = run(true, true);
    ASSERT_EQ(onWorker.size(), inPlace.size());
    for (size_t i = 0; i < inPlace.size(); ++i) ASSERT_EQ(onWorker[i], inPlace[i]) << "sample " << i;
    EXPECT_TRUE(run(true, false).empty());
}

// Quitting while a long song renders on a worker does not wait for the song.
TEST_F(TempAssets, ABankGoingAwayCancelsSongsStillRendering) {
    std::filesystem::create_directories(root_ / "Music");
    Write("Music/long.song.json",
          R"({"tempo": 120, "bars": 40, "tracks": [{"program": 0, "patterns": {"p": {"beats": 4, "notes": [[0, 60, 1], [1, 64, 1], [2, 67, 2]]}},
              "play": ["p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p",
                       "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p", "p"]}]})");
    // The flag is set before the render starts, so RenderFile must give up with no samples and the
    // fixed text "cancelled" as its error.
    std::atomic<bool> cancelled{true};
    std::string err;
    EXPECT_FALSE(SongRenderer::RenderFile(root_ / "Music/long.song.json", err, &cancelled));
    EXPECT_EQ(err, "cancelled");

    using Clock = std::chrono::steady_clock;
    auto t0 = Clock::now();
    {
        SoundBank bank;
        ASSERT_FALSE(bank.Get("Music/long")->Empty());
    }
    const auto whole = Clock::now() - t0;

    t0 = Clock::now();
    {
        SoundBank bank;
        // Null means not ready yet, unlike the empty clip for a sound that cannot be played.
        EXPECT_EQ(bank.TryGet("Music/long"), nullptr);
        std::this_thread::sleep_for(whole / 10);  // well under way
    }
    const auto cancelledAfter = Clock::now() - t0;
    // The sleep takes a tenth of the full time, so creating and destroying the bank may use up to
    // four tenths more. If the full render took 2 s, the sleep is 0.2 s and the limit 1 s.
    EXPECT_LT(cancelledAfter, whole / 2) << "the render was waited out";
    EXPECT_TRUE(lines_.empty()) << "a cancelled song is not a problem to report";
}

}  // namespace
}  // namespace eng
