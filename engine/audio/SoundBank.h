#pragma once
// Sounds by resource path ("Sounds/sfx_hint", "Music/menu_1"). For each path the bank
// tries, in order: a .wav file, a .sfx.json effect description, a .song.json song,
// and finally the folder's aliases.json (so "Sounds/sfx_win_lvl37" can name one of a
// few shared variants). Each path is loaded the first time it is asked for and kept.
//
// A path that resolves to nothing logs one line and gives an empty clip; so does a
// file that does not parse. Empty clips play nothing, so callers need no checks.
#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

class SoundBank {
public:
    SoundBank() = default;
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;
    // Songs still rendering on workers are cancelled, not waited out.
    ~SoundBank();
    enum class Kind { None, Wav, Sfx, Song };

    // Never null. Empty when the path is missing or its file is damaged.
    ClipPtr Get(std::string_view path);
    // Never waits on a song: the clip when it is ready, else null while the song renders
    // on a worker (started by the first ask). Sounds that are quick to make (wav, sfx)
    // and missing paths come back at once, as from Get.
    ClipPtr TryGet(std::string_view path);
    // True when the path (or its alias) names a file, without loading it.
    bool Has(std::string_view path);
    // The path after alias lookup, and the file that will be read (nothing when missing).
    std::string Resolve(std::string_view path);
    std::optional<std::filesystem::path> FileFor(std::string_view path, Kind* kind = nullptr);

    // Every sound and song file under these folders of the asset root, as resource paths.
    std::vector<std::string> ListPaths(const std::vector<std::string>& folders = {"Sounds", "Music"});
    // Loads many paths at once, songs on several threads (start-up screens, the benchmark).
    void Preload(const std::vector<std::string>& paths, int threads = 0);

    bool IsCached(std::string_view path);
    void Clear();

private:
    std::optional<std::filesystem::path> Direct(const std::string& path, Kind* kind);
    const std::map<std::string, std::string>& AliasesOf(const std::string& folder);
    ClipPtr Load(const std::string& path);
    void CancelRendering();  // stops and joins every song rendering on a worker

    std::recursive_mutex mutex_;  // Preload fills the cache from worker threads
    std::map<std::string, ClipPtr, std::less<>> cache_;
    std::map<std::string, std::map<std::string, std::string>> aliases_;
    std::atomic<bool> cancel_{false};  // asks songs rendering on workers to stop
    // Songs rendering on workers. Last, so it is destroyed first: the destructor of a
    // future from std::async waits for its work, which still uses the members above.
    std::map<std::string, std::future<void>, std::less<>> rendering_;
};

}  // namespace eng
