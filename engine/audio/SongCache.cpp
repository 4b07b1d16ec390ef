/*
 * Keeps rendered songs on disk as a small header followed by raw floats, and hands them back only
 * when the header, the file size and a checksum agree. Key hashes what a render depends on into a
 * name, EntryFor joins that name to the current folder, and Load and Store both begin there. The
 * folder is shared state behind a mutex; while it is empty, Load and Store return at once. Load
 * deletes an entry it finds damaged, so the caller's next render can store it again.
 */
#include "engine/audio/SongCache.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>

#include <unistd.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

// Compared as eight bytes with no terminator. Changing them makes Load reject and delete the
// entries already on disk.
constexpr char kMagic[8] = {'G', 'L', 'S', 'O', 'N', 'G', '2', '\n'};

// Written and read as raw memory, so this layout is the file format: three 8-byte fields, 24
// bytes, in the machine's own byte order.
struct Header {
    char magic[8];
    uint64_t samples;   // floats that follow (interleaved stereo)
    uint64_t checksum;  // FNV-1a of those bytes
};

// Passing an earlier result as h carries that hash on, which lets Key run several pieces through
// as one stream.
uint64_t Fnv(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The same mixing a word at a time: a song is megabytes, checked on every start.
uint64_t Checksum(const std::vector<float>& samples) {
    // Two floats make one 64-bit word. With 5 floats, words is 2, the loop takes the first 4 and
    // the closing Fnv call takes the last 4 bytes; an even count leaves that call nothing to do.
    // Any change to this arithmetic makes stored entries fail the comparison in Load.
    uint64_t h = 1469598103934665603ull;
    const size_t words = samples.size() / 2;
    const float* p = samples.data();
    for (size_t i = 0; i < words; ++i) {
        uint64_t w;
        std::memcpy(&w, p + 2 * i, sizeof w);
        h = (h ^ w) * 1099511628211ull;
        // Multiplication carries changes upward only, so the high bits are folded back down before
        // the next word.
        h ^= h >> 29;
    }
    return Fnv(p + 2 * words, (samples.size() - 2 * words) * sizeof(float), h);
}

std::mutex& FolderMutex() {
    static std::mutex m;
    return m;
}

// Call with FolderMutex held, since the reference leads to the shared path itself. The default is
// worked out on first use.
std::filesystem::path& FolderRef() {
    static std::filesystem::path folder = SongCache::DefaultFolder();
    return folder;
}

}  // namespace

std::filesystem::path SongCache::DefaultFolder() {
    // A variable that is set but empty counts as unset. When neither is usable the result is an
    // empty path, which turns the cache off.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "gloamreach" / "songs";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "gloamreach" / "songs";
    return {};
}

void SongCache::SetFolder(std::filesystem::path folder) {
    std::lock_guard lock(FolderMutex());
    FolderRef() = std::move(folder);
}

// Returns a copy, so the caller's path is unaffected if SetFolder runs right after the lock is
// released.
std::filesystem::path SongCache::Folder() {
    std::lock_guard lock(FolderMutex());
    return FolderRef();
}

std::string SongCache::Key(std::string_view songText, const std::filesystem::path& soundFont) {
    std::error_code ec;
    const std::string font = soundFont.string();
    const auto size = std::filesystem::file_size(soundFont, ec);
    const auto stamp = std::filesystem::last_write_time(soundFont, ec).time_since_epoch().count();
    uint64_t h = Fnv(songText.data(), songText.size());
    h = Fnv(font.data(), font.size(), h);
    // Integers of equal width leave no padding, so hashing the array's bytes depends on the values
    // alone.
    const int64_t facts[] = {static_cast<int64_t>(ec ? 0 : size), static_cast<int64_t>(stamp), kRendererVersion};
    h = Fnv(facts, sizeof facts, h);
    char name[24];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    return name;
}

std::filesystem::path SongCache::EntryFor(const std::string& key) {
    const std::filesystem::path folder = Folder();
    return folder.empty() ? std::filesystem::path{} : folder / (key + ".pcm");
}

std::optional<std::vector<float>> SongCache::Load(const std::string& key, const std::atomic<bool>* cancel) {
    const std::filesystem::path file = EntryFor(key);
    if (file.empty()) return std::nullopt;
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;  // not rendered yet
    auto damaged = [&](const std::string& why) -> std::optional<std::vector<float>> {
        Log::Warn("audio") << "song cache entry " << file.string() << " " << why << "; rendering the song again";
        std::error_code removeEc;
        std::filesystem::remove(file, removeEc);  // said once: the next render writes it afresh
        return std::nullopt;
    };
    // Only a regular file is opened: a pipe in its place would block the loader for good.
    if (status.type() != std::filesystem::file_type::regular) return damaged("is not a file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size < sizeof(Header)) return damaged("is damaged (too short)");
    std::ifstream in(file, std::ios::binary);
    // Failing to open the file says nothing about its contents, so the entry stays in place.
    if (!in) return std::nullopt;
    Header h{};
    // Every field is checked against the file as it is before anything is allocated:
    // the header's count must be what the file's size holds, and no more than the
    // longest song the renderer makes.
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0)
        return damaged("is damaged (no header)");
    // After the 24-byte header, 4 samples need a file of exactly 40 bytes: 41 leaves a remainder
    // of 1 and 44 holds 5 samples, so both are refused. An odd count would split a stereo frame.
    if (h.samples % 2 != 0 || h.samples > kMostSamples || (size - sizeof(Header)) / sizeof(float) != h.samples ||
        (size - sizeof(Header)) % sizeof(float) != 0)
        return damaged("is damaged (its header says " + std::to_string(h.samples) + " samples, the file holds " +
                       std::to_string((size - sizeof(Header)) / sizeof(float)) + ")");
    std::vector<float> samples(size_t(h.samples));
    // In slices, so a load nobody waits for any more (the game is quitting) stops soon.
    constexpr size_t kSlice = size_t(1) << 18;
    bool ok = true;
    for (size_t at = 0; ok && at < samples.size(); at += kSlice) {
        // Giving up is no sign of damage, so the entry is not deleted. The flag is looked at
        // before each slice of 1 MiB.
        if (cancel && cancel->load(std::memory_order_relaxed)) return std::nullopt;
        const size_t n = std::min(kSlice, samples.size() - at);
        ok = static_cast<bool>(in.read(reinterpret_cast<char*>(samples.data() + at), std::streamsize(n * sizeof(float))));
    }
    // The tests run left to right, so the checksum is computed only after every slice was read.
    // The peek catches a file that grew after its size was taken.
    ok = ok && in.peek() == std::char_traits<char>::eof() && Checksum(samples) == h.checksum;
    if (!ok) return damaged("is damaged");
    return samples;
}

void SongCache::Store(const std::string& key, const std::vector<float>& samples) {
    const std::filesystem::path file = EntryFor(key);
    if (file.empty()) return;
    std::error_code ec;
    // The result is not examined: if the folder is missing, opening the file below fails and takes
    // the same exit as a failed write.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written aside and renamed into place, so a reader never sees half an entry.
    static std::atomic<unsigned> serial{0};
    // The process id and serial keep writers of the same key, in other threads or processes, off
    // each other's side file. It sits in the entry's own folder because a rename cannot cross file
    // systems.
    const std::filesystem::path part =
        file.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(serial.fetch_add(1)) + ".part";
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.samples = samples.size();
    h.checksum = Checksum(samples);
    {
        // The inner scope closes the stream, flushing its buffer, before the rename gives the file
        // its final name.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)));
        if (!out) {
            out.close();
            std::filesystem::remove(part, ec);
            Log::Once(LogLevel::Info, "audio", "rendered songs cannot be kept in " + file.parent_path().string());
            return;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
}

}  // namespace eng
