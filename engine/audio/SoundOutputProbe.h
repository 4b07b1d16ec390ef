#pragma once
// Whether this machine has anywhere to play sound: a sound card's nodes, a sound
// server's socket, or a driver the user named. Starting the audio subsystem where
// there is none costs the window a tenth of a second before its first picture (the
// device search fails and its watcher thread is stopped), for nothing.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

class SoundOutputProbe {
public:
    using Env = std::function<const char*(const char*)>;
    struct Places {
        std::filesystem::path dev = "/dev";         // sound card nodes: dev/snd/pcm*, dev/dsp
        std::filesystem::path shm = "/dev/shm";     // a sound server's shared memory
        Env env = [](const char* name) { return std::getenv(name); };
    };

    // False, with `why`, only when nothing at all could play sound; when unsure, true.
    static bool Likely(std::string& why);
    static bool Likely(std::string& why, const Places& places);
};

}  // namespace eng
