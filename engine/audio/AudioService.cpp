// Puts the audio system into the program's loop: the device in a window, the
// virtual-clock mixer headless. Also the --render-sound tool mode.
#include <cstdio>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundExport.h"
#include "engine/core/Time.h"
#include "engine/platform/AppService.h"
#include "engine/platform/Application.h"
#include "engine/platform/RunMode.h"

namespace eng {

namespace {

// Owns the AudioSystem and ties it to the application: started in Init, updated in EndFrame, ended
// in Shutdown.
class AudioService : public AppService {
public:
    const char* Name() const override { return "audio"; }
    bool Init(Application& app) override {
        AudioOptions options;
        options.headless = app.Headless();
        system_.Init(options);
        return true;
    }
    // Unscaled time, so that audio keeps its pace when the game's time scale changes.
    void EndFrame(Application&, Scene&) override { system_.Update(Time::unscaledDeltaTime()); }
    void Shutdown(Application&) override { system_.Shutdown(); }

private:
    AudioSystem system_;
};

}  // namespace

}  // namespace eng

const eng::RunMode kRenderSoundMode{"--render-sound", "PATH --out FILE.wav", "write a sound or song of the bank to a WAV file",
               [](const eng::CommandLine& cmd) -> int {
                   auto path = cmd.Value("--render-sound");
                   auto out = cmd.Value("--out");
                   // rfind at position 0 is a starts-with test: in "--render-sound --out x.wav"
                   // the path is missing, and the next option must not be taken for it.
                   if (!path || !out || path->rfind("--", 0) == 0) {
                       std::fprintf(stderr, "usage: gloamreach --render-sound Sounds/sfx_hint --out hint.wav\n");
                       return 2;
                   }
                   return eng::SoundExport::RenderToFile(*path, *out);
               }};

namespace eng {

// Hands over a factory rather than a finished service, and adds the tool mode, whose exit code is
// 2 for wrong usage and otherwise RenderToFile's result.
void RegisterAudioService() {
    AppServiceRegistry::Add("audio", [] { return std::unique_ptr<AppService>(new AudioService()); });
    RunModeRegistry::Add(kRenderSoundMode);
}

}  // namespace eng
