#pragma once
// Rendered songs kept on disk between runs, so only the first run after a change pays
// for FluidSynth. An entry is named by a hash of the song file's text, the soundfont
// (path, size, modification time) and the renderer's version, so editing any of them
// simply misses. Entries live in $XDG_CACHE_HOME/gloamreach/songs, else
// ~/.cache/gloamreach/songs. A damaged entry logs one line and is rendered again.
//
//   std::string key = SongCache::Key(text, SongRenderer::SoundFont());
//   if (auto pcm = SongCache::Load(key)) ...  else { render; SongCache::Store(key, pcm); }
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SongCache {
public:
    // Bumped whenever rendering changes what a song sounds like.
    static constexpr int kRendererVersion = 1;
    // The most samples an entry may hold: the renderer's longest song (240 s of stereo
    // at 48 kHz) with room to spare. An entry claiming more is damaged, not allocated.
    static constexpr uint64_t kMostSamples = uint64_t(2) * 48000 * 256;

    static std::filesystem::path DefaultFolder();
    // An empty folder turns the cache off.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path Folder();

    static std::string Key(std::string_view songText, const std::filesystem::path& soundFont);
    static std::filesystem::path EntryFor(const std::string& key);
    // The samples stored under `key`, or nothing when there are none or they are damaged
    // (or `cancel` turned true meanwhile).
    static std::optional<std::vector<float>> Load(const std::string& key, const std::atomic<bool>* cancel = nullptr);
    // Best effort: a cache that cannot be written only costs the next run a render.
    static void Store(const std::string& key, const std::vector<float>& samples);
};

}  // namespace eng
