/*
 * Runs SoundOutputProbe::Likely against a made-up machine: a temporary directory tree stands in
 * for the device and shared-memory directories, and a map for the environment. The negative check
 * offers device nodes that play nothing. A table then offers one sign of a usable output per row,
 * and that sign must be enough by itself. Each check builds its own FakeMachine, so no file or
 * variable left by one can satisfy the next.
 */
#include "engine/audio/SoundOutputProbe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace eng {
namespace {

namespace fs = std::filesystem;

struct FakeMachine {
    // The name depends on the process id alone, so two FakeMachines alive at once would share a
    // tree and delete each other's files; the test keeps each in its own scope.
    fs::path root = fs::temp_directory_path() / ("sound_probe_" + std::to_string(::getpid()));
    std::map<std::string, std::string> env;
    FakeMachine() {
        fs::remove_all(root);
        fs::create_directories(root / "dev" / "snd");
        fs::create_directories(root / "shm");
        fs::create_directories(root / "run");
    }
    ~FakeMachine() { fs::remove_all(root); }
    void Touch(const fs::path& rel) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel).put('x');
    }
    bool Likely(std::string& why) {
        SoundOutputProbe::Places p{root / "dev", root / "shm", [this](const char* name) -> const char* {
                                       // Answers like getenv, with null for an unset name. The
                                       // returned pointer lasts only while the map entry is
                                       // unchanged.
                                       auto it = env.find(name);
                                       return it == env.end() ? nullptr : it->second.c_str();
                                   }};
        return SoundOutputProbe::Likely(why, p);
    }
};

TEST(SoundOutputProbe, SilentOnlyWhereNothingCouldPlay) {
    {
        FakeMachine m;
        m.Touch("dev/snd/controlC0");  // a card's control node alone plays nothing
        m.Touch("dev/snd/seq");
        m.env["XDG_RUNTIME_DIR"] = (m.root / "run").string();
        std::string why;
        EXPECT_FALSE(m.Likely(why));
        EXPECT_FALSE(why.empty());
    }
    struct Case {
        const char* what;
        const char* file;      // made under the fake root
        const char* envName;   // set to a value
    };
    const Case cases[] = {
        {"a card's playback node", "dev/snd/pcmC0D0p", nullptr},
        {"an old-style sound node", "dev/dsp", nullptr},
        {"a pulse socket", "run/pulse/native", nullptr},
        {"a pipewire socket", "run/pipewire-0", nullptr},
        {"a jack server", "shm/jack_default_0_0", nullptr},
        {"a driver the user named", nullptr, "SDL_AUDIODRIVER"},
        {"a remote server", nullptr, "PULSE_SERVER"},
    };
    for (const Case& c : cases) {
        FakeMachine m;
        // The negative case sets this too, so the variable alone proves nothing; the socket under
        // it does.
        m.env["XDG_RUNTIME_DIR"] = (m.root / "run").string();
        if (c.file) m.Touch(c.file);
        if (c.envName) m.env[c.envName] = "somewhere";
        std::string why;
        EXPECT_TRUE(m.Likely(why)) << c.what;
    }
}

}  // namespace
}  // namespace eng
