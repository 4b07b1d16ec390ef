#pragma once
// The audio facade the main loop owns: a mixer, a sound bank and, unless headless, the
// SDL device. Headless, Update(dt) moves the mixer on by exactly the frames of dt of
// virtual time, so the audio clock follows the game clock; it mixes them only while
// the output is captured.
//
//   eng::AudioSystem audio;            // in main()
//   audio.Init({.headless = args.headless});
//   every frame:  audio.Update(eng::Time::unscaledDeltaTime());
//   at exit:      audio.Shutdown();
// Components reach it through AudioSystem::Current(); with no system running they stay silent.
#include <cstdint>
#include <map>
#include <string>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Ref.h"

namespace eng {

class AudioSource;
class SdlAudioDevice;

struct AudioOptions {
    bool headless = false;
    int bufferFrames = 1024;  // device buffer: about 21 ms at 48 kHz
    // Songs asked for while playing render on a worker and start when ready, so a
    // screen never stalls on its music (on by default). Headless, a song that waited
    // still plays from the sample it was asked for, and a captured run waits for it, so
    // every run hears exactly the same thing at the same frame.
    std::optional<bool> backgroundSongs;
};

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // With no usable device the system falls back to mixing in Update, like headless.
    bool Init(const AudioOptions& options = {});
    void Update(double dt);
    void Shutdown();

    static AudioSystem* Current() { return current_; }
    Mixer& GetMixer() { return *mixer_; }
    SoundBank& Bank() { return bank_; }
    bool IsHeadless() const { return !device_; }
    bool IsRunning() const { return running_; }
    bool LoadsSongsInBackground() const { return backgroundSongs_; }
    // A source whose song is still rendering; Update starts it once the clip is ready.
    void WaitForClip(AudioSource& source);
    // True when a song at `path` must not be rendered now: nobody would hear it (no
    // device, no capture: the mixer's clock runs on without it), or the first picture
    // is not on screen yet (a song renders on a worker, which the first frame would
    // share its cores with). The source asking keeps waiting, as for a song rendering.
    bool HoldsSong(std::string_view path);

    // Convenience for the game's sound calls: a bank path played once.
    VoiceId PlayOneShot(std::string_view path, float volume = 1, int channel = Mixer::kEffects);

    // Headless capture of everything mixed from now on.
    void StartCapture();
    std::vector<float> TakeCapture();

private:
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<SdlAudioDevice> device_;
    SoundBank bank_;
    bool running_ = false;
    bool capturing_ = false;
    bool backgroundSongs_ = false;
    bool framePresented_ = false;
    std::map<std::string, bool, std::less<>> isSong_;  // paths asked for, whether each is a song  // set by the first Update, after the first frame drew
    std::vector<Ref<AudioSource>> waiting_;
    double virtualFrames_ = 0;  // frames owed to the mixer by the virtual clock
    std::vector<float> capture_;
    std::vector<float> scratch_;
    static inline AudioSystem* current_ = nullptr;
};

}  // namespace eng
