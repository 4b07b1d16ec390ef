// `gloamreach --render-beat N --out mix.wav [--seconds S]`: beat level N as it sounds
// when played: its first six items go onto the singers one by one, each dropped part-way
// through a cycle (so each is heard from the next 4 s boundary), captured from the
// mixer exactly as the game mixes it and written as a WAV file to listen to or measure.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/RunMode.h"
#include "engine/ui/UiBuilder.h"
#include "game/beat/BeatAutoPlay.h"
#include "game/beat/BeatScreens.h"
#include "game/beat/GameController.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/meta/SoundManager.h"

namespace {

int RenderBeat(const eng::CommandLine& cmd) {
    auto level = cmd.Int("--render-beat");
    auto out = cmd.Value("--out");
    const double seconds = cmd.Value("--seconds") ? std::atof(cmd.Value("--seconds")->c_str()) : 30.0;
    if (!level || !out || !(seconds > 0 && seconds <= 900)) {
        std::fprintf(stderr, "usage: gloamreach --render-beat N --out mix.wav [--seconds 1..900]\n");
        return 2;
    }
    eng::AudioSystem audio;
    audio.Init({.headless = true, .backgroundSongs = false});
    int code = 0;
    {
        eng::Scene scene;
        scene.MakeCurrent();
        eng::UiBuilder::NewScreen(scene, "Backdrop", eng::Color::Black());
        scene.CreateNode("SoundManager")->AddComponent<SoundManager>();
        VamboMusicBeat::BeatScreens::Build(scene);
        auto* play = scene.CreateNode("Player")->AddComponent<VamboMusicBeat::BeatAutoPlay>();
        play->level = static_cast<int>(*level);
        play->steps = VamboMusicBeat::BeatAutoPlay::OneByOne(6, 6, 4.7);
        audio.StartCapture();
        const double dt = 1.0 / 60;
        const int frames = static_cast<int>(std::lround(seconds / dt));
        double now = 0;
        for (int i = 0; i < frames; ++i) {
            now += dt;
            eng::Time::BeginFrame(dt, now);
            eng::Input::BeginFrame();
            scene.Frame();
            audio.Update(dt);
        }
        eng::AudioClip clip("beat mix", audio.TakeCapture());
        std::string error;
        if (!eng::WavFile::Write(*out, clip, error)) {
            eng::Log::Error("beat") << "could not write " << *out << ": " << error;
            code = 1;
        } else {
            eng::Log::Info("beat") << "wrote " << *out << ": level " << *level << ", " << seconds << " s";
        }
        scene.Clear();
    }
    audio.Shutdown();
    return code;
}

}  // namespace

void RegisterBeatMixRender() {
    eng::RunModeRegistry::AddOption("--seconds", "S", "with --render-beat: how long to play (default 30)");
    eng::RunModeRegistry::Add({"--render-beat", "N --out FILE.wav", "play beat level N by itself and write its mix",
                               RenderBeat});
}
