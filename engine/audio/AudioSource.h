#pragma once
// A component that plays sounds from its node: one main clip (looping or not) plus any
// number of overlapping one-shots, on a mixer channel ("effects" unless set).
//
//   auto* src = node->AddComponent<eng::AudioSource>();
//   src->SetClip("Music/menu_1"); src->loop = true; src->Play();
//   src->PlayOneShot("Sounds/sfx_button");
//   src->SetVolume(0);  // ramped, never a click
//
// Beat loops that must stay in step join one loop group: PlayInGroup(group, at).
// When the audio system renders songs in the background, playing a song that is not
// ready yet counts as playing and is heard as soon as it is.
// Without a running AudioSystem (tests of other parts) everything is silent and safe.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"

namespace eng {

class AudioSource : public Component {
    GLOAM_COMPONENT(AudioSource)
public:
    SoundPath clip;
    std::string channel = "effects";
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float volume = 1;

    static void Reflect(TypeBuilder<AudioSource>& t);

    void SetClip(std::string_view path);
    void SetClip(ClipPtr clip);   // a clip from elsewhere (a song list, say)
    const ClipPtr& Clip();        // loaded on first use

    void Play();                              // restarts the main clip
    void PlayAt(uint64_t sample);             // on the audio clock
    void PlayInGroup(LoopGroup group, uint64_t at = 0);
    void PlayOneShot(std::string_view path, float volumeScale = 1);
    void PlayOneShot(const ClipPtr& clip, float volumeScale = 1);
    void Stop();                              // the main clip and every one-shot

    void SetVolume(float v);
    // The same, taking effect at an audio-clock sample (a loop boundary, say); 0 is now.
    void SetVolume(float v, uint64_t at);
    void SetMute(bool m);
    bool isPlaying() const;
    // Seconds into the main clip (wrapped for loops); 0 when stopped.
    double time() const;
    void SetTime(double seconds);

    // Starts a play that waited for its song to render (AudioSystem::Update calls it).
    void ResumeWhenReady();
    // Blocks until the song a waiting play asked for is made (headless capture).
    void WaitUntilReady();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Mixer* ActiveMixer();
    int ChannelIndex(Mixer& m);
    void Start(const PlayParams& p);
    bool ClipStale() const;     // a path is set whose clip is not the one held
    void KeepClip(ClipPtr c);   // holds `c` as the clip of the current path

    RuntimeOnly<ClipPtr> clip_;
    RuntimeOnly<std::string> loadedPath_;
    RuntimeOnly<VoiceId> voice_;
    RuntimeOnly<std::vector<VoiceId>> shots_;
    RuntimeOnly<std::optional<PlayParams>> pending_;  // asked to play, song still rendering
};

}  // namespace eng
