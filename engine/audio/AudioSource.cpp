/*
 * Plays one clip, plus overlapping one-shots, through the current audio system's mixer. The play
 * calls build a PlayParams and go through Start, which either starts a voice or, while a song's
 * clip is not ready, parks the request in pending_ until ResumeWhenReady runs it again. voice_
 * holds the main voice (0 for none) and shots_ the one-shots. Without a current audio system there
 * is no mixer, so playback calls do nothing, though setters still store their fields.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/TypeBuilder.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(AudioSource)

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("channel", &AudioSource::channel)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Field("volume", &AudioSource::volume);
}

Mixer* AudioSource::ActiveMixer() {
    AudioSystem* a = AudioSystem::Current();
    return a ? &a->GetMixer() : nullptr;
}

int AudioSource::ChannelIndex(Mixer& m) { return channel.empty() ? Mixer::kEffects : m.Channel(channel); }

// Neither loads nor stops anything: dropping the old clip makes ClipStale true for a non-empty
// path, so the next Start or Clip fetches the new one.
void AudioSource::SetClip(std::string_view path) {
    if (clip.path == path && *clip_) return;
    clip.path = std::string(path);
    *clip_ = nullptr;
}

// Recording the clip's own name as the loaded path keeps ClipStale false, so a clip handed in
// directly is played as it is instead of being looked up in the bank.
void AudioSource::SetClip(ClipPtr c) {
    *clip_ = std::move(c);
    clip.path = *clip_ ? (*clip_)->Name() : std::string();
    *loadedPath_ = clip.path;
}

// The path is compared as well because clip.path can change without SetClip, for instance through
// the reflected field. A failed load leaves a null clip, which stays stale and is asked for again.
bool AudioSource::ClipStale() const { return !clip.path.empty() && (!*clip_ || *loadedPath_ != clip.path); }

void AudioSource::KeepClip(ClipPtr c) {
    *clip_ = std::move(c);
    *loadedPath_ = clip.path;
}

const ClipPtr& AudioSource::Clip() {
    if (ClipStale()) {
        AudioSystem* a = AudioSystem::Current();
        KeepClip(a ? a->Bank().Get(clip.path) : nullptr);
    }
    return *clip_;
}

void AudioSource::Start(const PlayParams& base) {
    Mixer* m = ActiveMixer();
    if (!m) return;
    if (*voice_) m->Stop(*voice_);
    *voice_ = 0;
    // A new request replaces a waiting one, so at most one play is ever pending.
    pending_->reset();
    AudioSystem* a = AudioSystem::Current();
    auto wait = [&] {
        *pending_ = base;
        // Headless, the wait must not show: the song plays on from the sample it
        // was asked for, whenever its render lands.
        if (a->IsHeadless() && !base.group.Valid() && base.anchor < 0)
            (*pending_)->anchor = static_cast<int64_t>(std::max(base.at, m->ScheduleTime()));
        a->WaitForClip(*this);
    };
    // A song nobody would hear yet is not even rendered: it waits as if it were.
    if (a && ClipStale() && a->HoldsSong(clip.path)) return wait();
    if (a && a->LoadsSongsInBackground() && ClipStale()) {
        ClipPtr ready = a->Bank().TryGet(clip.path);
        if (!ready) return wait();
        KeepClip(std::move(ready));
    }
    // Channel, volume, mute and loop are read here, not when the play was requested, so changes
    // made during a wait still count. A voice in a group loops whatever the loop field says.
    PlayParams p = base;
    p.channel = ChannelIndex(*m);
    p.volume = volume;
    p.muted = mute;
    p.loop = loop || p.group.Valid();
    *voice_ = m->Play(Clip(), p);
}

void AudioSource::Play() { Start(PlayParams{}); }

void AudioSource::PlayAt(uint64_t sample) {
    PlayParams p;
    p.at = sample;
    Start(p);
}

void AudioSource::PlayInGroup(LoopGroup group, uint64_t at) {
    PlayParams p;
    p.group = group;
    p.at = at;
    Start(p);
}

void AudioSource::PlayOneShot(std::string_view path, float volumeScale) {
    AudioSystem* a = AudioSystem::Current();
    if (!a) return;
    PlayOneShot(a->Bank().Get(path), volumeScale);
}

void AudioSource::PlayOneShot(const ClipPtr& c, float volumeScale) {
    Mixer* m = ActiveMixer();
    // A muted source drops the one-shot altogether, whereas Start plays its voice muted so that
    // SetMute can bring it back.
    if (!m || !c || mute) return;
    auto& shots = *shots_;
    // Forget the ones that finished, so a chatty source does not grow without end.
    shots.erase(std::remove_if(shots.begin(), shots.end(), [m](VoiceId v) { return !m->IsPlaying(v); }), shots.end());
    if (VoiceId v = m->PlayOneShot(c, volume * volumeScale, ChannelIndex(*m))) shots.push_back(v);
}

void AudioSource::ResumeWhenReady() {
    if (!*pending_) return;
    // Must be a copy: Start resets pending_ before it reads its parameters. An anchor set by the
    // first wait travels along, so waiting again does not move it.
    PlayParams p = **pending_;
    Start(p);  // plays now, or waits again for a clip set meanwhile
}

// Only fetches the clip; the request stays pending until ResumeWhenReady starts it.
void AudioSource::WaitUntilReady() {
    AudioSystem* a = AudioSystem::Current();
    if (a && *pending_ && ClipStale()) KeepClip(a->Bank().Get(clip.path));
}

void AudioSource::Stop() {
    // Cleared even without a mixer, so a clip that arrives later cannot start a stopped source.
    pending_->reset();
    Mixer* m = ActiveMixer();
    if (!m) return;
    if (*voice_) m->Stop(*voice_);
    *voice_ = 0;
    for (VoiceId v : *shots_) m->Stop(v);
    shots_->clear();
}

void AudioSource::SetVolume(float v) {
    volume = v;
    if (Mixer* m = ActiveMixer()) m->SetVolume(*voice_, v);
}

void AudioSource::SetVolume(float v, uint64_t at) {
    volume = v;
    if (Mixer* m = ActiveMixer()) m->SetVolume(*voice_, v, at);
}

void AudioSource::SetMute(bool on) {
    mute = on;
    if (Mixer* m = ActiveMixer()) {
        m->SetMute(*voice_, on);
        for (VoiceId v : *shots_) m->SetMute(v, on);
    }
}

bool AudioSource::isPlaying() const {
    Mixer* m = ActiveMixer();
    if (!m) return false;
    // A waiting play counts as playing, which keeps OnEnable from requesting it twice.
    if (*pending_ || m->IsPlaying(*voice_)) return true;
    return std::any_of(shots_->begin(), shots_->end(), [m](VoiceId v) { return m->IsPlaying(v); });
}

double AudioSource::time() const {
    Mixer* m = ActiveMixer();
    return m ? m->PositionSeconds(*voice_) : 0.0;
}

void AudioSource::SetTime(double seconds) {
    if (Mixer* m = ActiveMixer()) m->Seek(*voice_, seconds);
}

void AudioSource::OnEnable() {
    if (playOnAwake && !isPlaying()) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
