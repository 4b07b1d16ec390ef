#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundOutputProbe.h"

namespace eng {

void SdlAudioDevice::Callback(void* user, uint8_t* stream, int len) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    // len is in bytes and a stereo float frame takes 8, so 4096 bytes ask for 512 frames.
    self->mixer_.Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * 2));
}

bool SdlAudioDevice::Open(int bufferFrames, std::string& error) {
    if (device_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        // A driver named by hint (or the environment) is always tried.
        const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        if (!(driver && *driver) && !SoundOutputProbe::Likely(error)) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        ownsSubsystem_ = true;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames);
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    // No allowed changes: SDL converts for us, so the mixer always sees 48 kHz float stereo.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        error = SDL_GetError();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO), ownsSubsystem_ = false;
        return false;
    }
    bufferFrames_ = have.samples;
    // One buffer being played while the next is mixed.
    mixer_.SetLatency(static_cast<uint64_t>(have.samples) * 2);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device_) {
        // Ends the callbacks before the subsystem goes away.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
    }
}

}  // namespace eng
