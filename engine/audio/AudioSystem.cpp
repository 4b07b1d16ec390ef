#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"

namespace eng {

AudioSystem::AudioSystem() : mixer_(std::make_unique<Mixer>()) {}

AudioSystem::~AudioSystem() { Shutdown(); }

bool AudioSystem::Init(const AudioOptions& options) {
    if (running_) return true;
    if (!options.headless) {
        device_ = std::make_unique<SdlAudioDevice>(*mixer_);
        std::string error;
        if (!device_->Open(options.bufferFrames, error)) {
            Log::Warn("audio") << "no audio device (" << error << "); running silent on the game clock";
            device_.reset();
        }
    }
    backgroundSongs_ = options.backgroundSongs.value_or(true);
    running_ = true;
    current_ = this;
    return true;
}

void AudioSystem::WaitForClip(AudioSource& source) {
    Ref<AudioSource> ref(&source);
    if (std::find(waiting_.begin(), waiting_.end(), ref) == waiting_.end()) waiting_.push_back(ref);
}

bool AudioSystem::HoldsSong(std::string_view path) {
    if ((device_ || capturing_) && framePresented_) return false;
    if (bank_.IsCached(path)) return false;
    auto known = isSong_.find(path);
    if (known == isSong_.end()) {
        SoundBank::Kind kind = SoundBank::Kind::None;
        const bool song = bank_.FileFor(path, &kind) && kind == SoundBank::Kind::Song;
        known = isSong_.emplace(std::string(path), song).first;
    }
    return known->second;
}

void AudioSystem::Update(double dt) {
    if (!running_) return;
    framePresented_ = true;
    if (!device_ && capturing_) {
        // Headless output is being kept, so the songs it is owed must be in it: wait for
        // them. A source waiting headless starts at the sample it asked for, so this gives
        // the same samples however long the song took to render.
        for (auto& r : waiting_)
            if (AudioSource* s = r.Get()) s->WaitUntilReady();
    }
    if (!waiting_.empty()) {
        // Copied: a source that starts may ask to wait again (its clip changed meanwhile).
        std::vector<Ref<AudioSource>> waiting;
        waiting.swap(waiting_);
        for (auto& r : waiting)
            if (AudioSource* s = r.Get()) s->ResumeWhenReady();
    }
    if (!device_ && dt > 0 && std::isfinite(dt)) {
        // Accumulate in frames so 1/60 s steps never drift against the virtual clock.
        virtualFrames_ += dt * Mixer::kSampleRate;
        int64_t owed = static_cast<int64_t>(std::floor(virtualFrames_ + 1e-6));
        virtualFrames_ -= static_cast<double>(owed);
        constexpr int64_t kChunk = 4096;
        if (scratch_.size() < size_t(kChunk) * 2) scratch_.resize(size_t(kChunk) * 2);
        while (owed > 0) {
            int64_t n = std::min(owed, kChunk);
            // Nobody hears a headless run unless it is captured: then only the clock,
            // the ramps and the voices' ends move on, exactly as mixing would move them.
            if (capturing_) {
                mixer_->Mix(scratch_.data(), n);
                capture_.insert(capture_.end(), scratch_.begin(), scratch_.begin() + n * 2);
            } else {
                mixer_->Advance(n);
            }
            owed -= n;
        }
    }
    mixer_->Collect();
}

void AudioSystem::Shutdown() {
    if (!running_) return;
    if (device_) device_->Close();
    device_.reset();
    running_ = false;
    waiting_.clear();
    if (current_ == this) current_ = nullptr;
}

VoiceId AudioSystem::PlayOneShot(std::string_view path, float volume, int channel) {
    return mixer_->PlayOneShot(bank_.Get(path), volume, channel);
}

void AudioSystem::StartCapture() {
    capturing_ = true;
    capture_.clear();
}

std::vector<float> AudioSystem::TakeCapture() {
    std::vector<float> out;
    out.swap(capture_);
    return out;
}

}  // namespace eng
