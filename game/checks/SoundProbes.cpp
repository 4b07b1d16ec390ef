// Probes of the sound manager for scenarios: the music playing, its volume, the last
// effect.
#include "engine/scenario/Probes.h"
#include "game/checks/RegisterGameChecks.h"
#include "game/meta/SoundManager.h"

void RegisterSoundProbes() {
    eng::Probes::Register("Sound.music", [] {
        SoundManager* s = SoundManager::Existing();
        return s ? eng::ProbeValue(s->CurrentTrack()) : eng::ProbeValue{};
    });
    eng::Probes::Register("Sound.musicVolume", [] {
        SoundManager* s = SoundManager::Existing();
        return s ? eng::ProbeValue(double(s->MusicVolume())) : eng::ProbeValue{};
    });
    eng::Probes::Register("Sound.lastEffect", [] {
        SoundManager* s = SoundManager::Existing();
        return s ? eng::ProbeValue(s->LastEffect()) : eng::ProbeValue{};
    });
}
