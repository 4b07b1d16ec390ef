/*
 * Looks for signs of audio without opening a device: environment variables first, then device
 * nodes, sockets and shared memory. The first hit ends the search, and `why` is written only after
 * every check has missed.
 */
#include "engine/audio/SoundOutputProbe.h"

#include <cstdlib>

namespace eng {

namespace {

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

bool AnyEntryStarting(const std::filesystem::path& dir, const std::string& prefix) {
    std::error_code ec;
    // With `ec`, a missing folder gives the end iterator, so the body never runs and the answer is
    // false.
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().filename().string().rfind(prefix, 0) == 0) return true;
    return false;
}

bool Set(const SoundOutputProbe::Env& env, const char* name) {
    const char* v = env(name);
    // An empty value counts as unset.
    return v && *v;
}

}  // namespace

bool SoundOutputProbe::Likely(std::string& why) { return Likely(why, Places{}); }

bool SoundOutputProbe::Likely(std::string& why, const Places& places) {
    // A driver or server the user named (a test's dummy driver, a remote server).
    for (const char* name : {"SDL_AUDIODRIVER", "PULSE_SERVER", "PIPEWIRE_REMOTE", "AUDIODEVICE"})
        if (Set(places.env, name)) return true;
    // A node such as pcmC0D0p counts; a card folder holding only controlC0 does not.
    if (AnyEntryStarting(places.dev / "snd", "pcm") || Exists(places.dev / "dsp")) return true;
    if (const char* run = places.env("XDG_RUNTIME_DIR"); run && *run) {
        const std::filesystem::path dir(run);
        if (Exists(dir / "pulse" / "native") || AnyEntryStarting(dir, "pipewire-")) return true;
    }
    if (AnyEntryStarting(places.shm, "jack")) return true;
    why = "no sound card and no sound server here";
    return false;
}

}  // namespace eng
