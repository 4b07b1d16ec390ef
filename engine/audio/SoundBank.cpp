/*
 * Finds sounds by path without extension, follows per-folder aliases, and keeps the resulting
 * clips in memory. Get loads on the calling thread, while TryGet hands songs to a background
 * worker and returns null until the clip is ready. Both end in Load, where a missing or broken
 * sound becomes an empty clip. `mutex_` guards the clip cache, the alias tables and the map of
 * running renders, and is released while a sound is loaded. `cancel_` stops songs under way and
 * stays set until Clear resets it.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/audio/SfxSynth.h"
#include "engine/audio/SongRenderer.h"
#include "engine/audio/WavFile.h"
#include "engine/core/AssetRoot.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
constexpr int kMaxAliasHops = 4;

// "ui/menu/click" splits into "ui/menu" and "click"; a path without a slash has an empty folder.
std::pair<std::string, std::string> SplitFolder(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}
}  // namespace

// The order of the table is the priority: a .wav hides a .sfx.json or .song.json of the same name.
// `kind` is left alone when nothing is found.
std::optional<std::filesystem::path> SoundBank::Direct(const std::string& path, Kind* kind) {
    static const std::pair<const char*, Kind> kTypes[] = {{".wav", Kind::Wav}, {".sfx.json", Kind::Sfx}, {".song.json", Kind::Song}};
    for (auto& [ext, k] : kTypes) {
        if (auto file = AssetRoot::Resolve(path, ext)) {
            if (kind) *kind = k;
            return file;
        }
    }
    return std::nullopt;
}

// Locks `mutex_` itself, so Get and TryGet release it before they get here. The returned reference
// is used after the lock is gone; a table is not changed once filled, but Clear drops it.
const std::map<std::string, std::string>& SoundBank::AliasesOf(const std::string& folder) {
    std::lock_guard lock(mutex_);
    auto it = aliases_.find(folder);
    if (it != aliases_.end()) return it->second;
    // Inserted before the file is read, so a missing or invalid table is remembered as empty and
    // neither read nor warned about again until Clear.
    auto& table = aliases_[folder];
    auto file = AssetRoot::Resolve(folder.empty() ? "aliases" : folder + "/aliases", ".json");
    if (!file) return table;
    std::string why;
    auto j = JsonFile::Read(*file, why);
    if (j && (!j->is_object() || !j->contains("aliases") || !(*j)["aliases"].is_object()))
        why = "not a valid alias table (expected {\"aliases\": {name: name}})";
    if (!why.empty()) {
        Log::Warn("audio") << JsonFile::Line(file->string(), "", why + "; no aliases used");
        return table;
    }
    for (auto& [name, target] : (*j)["aliases"].items()) {
        if (target.is_string()) table[name] = target.get<std::string>();
        else Log::Warn("audio") << file->string() << ": alias '" << name << "' is not a name; skipped";
    }
    return table;
}

std::string SoundBank::Resolve(std::string_view pathView) {
    std::string path(pathView);
    for (int hop = 0; hop < kMaxAliasHops; ++hop) {
        // A real file wins over an alias of the same name.
        if (Direct(path, nullptr)) return path;
        auto [folder, name] = SplitFolder(path);
        const auto& table = AliasesOf(folder);
        auto it = table.find(name);
        if (it == table.end()) return path;
        // The target is relative to the alias's own folder: in "ui", click -> menu/tap leads to
        // "ui/menu/tap", and the next hop would look in the table of "ui/menu".
        path = folder.empty() ? it->second : folder + "/" + it->second;
    }
    return path;  // an alias loop: give up, the caller finds no file
}

std::optional<std::filesystem::path> SoundBank::FileFor(std::string_view path, Kind* kind) {
    if (!AssetRoot::IsSafeResourcePath(path)) return std::nullopt;
    // Looks once more after Resolve, so a file reached on the last allowed hop is still found.
    return Direct(Resolve(path), kind);
}

bool SoundBank::Has(std::string_view path) { return FileFor(path).has_value(); }

// Returns null just for a cancelled render. Other failures give an empty clip, which Get caches,
// so a broken file is not tried again on each request.
ClipPtr SoundBank::Load(const std::string& path) {
    Kind kind = Kind::None;
    auto file = FileFor(path, &kind);
    if (!file) {
        Log::Once(LogLevel::Warn, "audio", "no sound at '" + path + "' (.wav, .sfx.json or .song.json); playing nothing");
        return AudioClip::MakeEmpty(path);
    }
    std::string error;
    std::optional<std::vector<float>> samples;
    switch (kind) {
        case Kind::Wav: samples = WavFile::Read(*file, error); break;
        case Kind::Sfx: samples = SfxSynth::RenderFile(*file, error); break;
        // A found file always sets `kind`, so what remains here is a song, the one type that takes
        // the cancel flag.
        default: samples = SongRenderer::RenderFile(*file, error, &cancel_); break;
    }
    if (!samples && cancel_.load()) return nullptr;  // dropped at shutdown: nothing to say, nothing to keep
    if (!samples) {
        Log::Once(LogLevel::Warn, "audio", file->string() + ": " + error + "; playing nothing");
        return AudioClip::MakeEmpty(path);
    }
    return std::make_shared<const AudioClip>(path, std::move(*samples));
}

ClipPtr SoundBank::Get(std::string_view path) {
    {
        std::lock_guard lock(mutex_);
        auto it = cache_.find(path);
        if (it != cache_.end()) return it->second;
    }
    // Rendering a song takes a while: do it outside the lock so Preload's workers overlap.
    ClipPtr clip = Load(std::string(path));
    if (!clip) return AudioClip::MakeEmpty(std::string(path));  // cancelled; not cached
    std::lock_guard lock(mutex_);
    // Two threads may have loaded the same path at once. The first clip stored stays, and both
    // callers get that one.
    auto [it, inserted] = cache_.emplace(std::string(path), clip);
    return it->second;
}

// Null means "still rendering, ask again". Sounds that are not songs, and missing ones, are loaded
// on the spot through Get.
ClipPtr SoundBank::TryGet(std::string_view path) {
    {
        std::lock_guard lock(mutex_);
        auto it = cache_.find(path);
        if (it != cache_.end()) return it->second;
        auto r = rendering_.find(path);
        if (r != rendering_.end()) {
            if (r->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
            // The worker puts its clip in the cache; the future just signals that it has finished,
            // and get() passes on an exception it may have thrown.
            r->second.get();
            rendering_.erase(r);
            auto done = cache_.find(path);
            if (done != cache_.end()) return done->second;
        }
    }
    Kind kind = Kind::None;
    if (!FileFor(path, &kind) || kind != Kind::Song) return Get(path);
    std::lock_guard lock(mutex_);
    // The future has to be kept: the destructor of one made by std::async waits for its task, so
    // dropping it here would block the caller.
    rendering_.emplace(std::string(path), std::async(std::launch::async, [this, p = std::string(path)] { Get(p); }));
    return nullptr;
}

bool SoundBank::IsCached(std::string_view path) {
    std::lock_guard lock(mutex_);
    return cache_.find(path) != cache_.end();
}

void SoundBank::CancelRendering() {
    // Set before the waiting begins, otherwise the workers would render their songs to the end.
    cancel_ = true;
    std::unique_lock lock(mutex_);
    // Moved out so the futures can be destroyed without holding `mutex_`.
    auto rendering = std::move(rendering_);
    rendering_.clear();
    lock.unlock();  // the workers take the lock to finish
    rendering.clear();  // each future waits for its worker, which now stops at once
}

// Workers use this object, so they must have finished before its members go away.
SoundBank::~SoundBank() { CancelRendering(); }

void SoundBank::Clear() {
    // Songs under way are stopped first, so none lands in the cache after it is cleared.
    CancelRendering();
    std::lock_guard lock(mutex_);
    // Reset after the old workers have ended; any earlier and they could miss the cancel.
    cancel_ = false;
    cache_.clear();
    aliases_.clear();
}

std::vector<std::string> SoundBank::ListPaths(const std::vector<std::string>& folders) {
    std::vector<std::string> out;
    const auto& root = AssetRoot::Get();
    for (const auto& folder : folders) {
        std::error_code ec;
        // A folder that does not exist sets `ec`, and the loop below is skipped.
        std::filesystem::recursive_directory_iterator it(root / folder, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string rel = std::filesystem::relative(it->path(), root, ec).generic_string();
            for (const char* ext : {".wav", ".sfx.json", ".song.json"}) {
                std::string e(ext);
                if (rel.size() > e.size() && rel.compare(rel.size() - e.size(), e.size(), e) == 0) {
                    // Cuts the extension, so "ui/click.wav" is listed as "ui/click", the form Get
                    // expects.
                    out.push_back(rel.substr(0, rel.size() - e.size()));
                    break;
                }
            }
        }
    }
    std::sort(out.begin(), out.end());
    // A sound present in two formats gives the same path twice; one is kept.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Blocks until all the paths have been loaded.
void SoundBank::Preload(const std::vector<std::string>& paths, int threads) {
    // hardware_concurrency may return 0 when it does not know, hence the lower bound.
    if (threads <= 0) threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    // Songs are the slow part; start them first so the pool drains evenly.
    std::vector<std::string> order(paths);
    std::stable_sort(order.begin(), order.end(), [this](const std::string& a, const std::string& b) {
        Kind ka = Kind::None, kb = Kind::None;
        FileFor(a, &ka);
        FileFor(b, &kb);
        return (ka == Kind::Song) > (kb == Kind::Song);
    });
    std::atomic<size_t> next{0};
    auto work = [&] {
        // fetch_add hands each index to one worker, and a worker stops at the first index past the
        // end.
        for (size_t i; (i = next.fetch_add(1)) < order.size();) Get(order[i]);
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: for 4 threads, 3 are created.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // The workers hold references to the locals above, so they must be joined before returning.
    for (auto& t : pool) t.join();
}

}  // namespace eng
