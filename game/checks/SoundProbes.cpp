// Probes of the sound manager for scenarios: the music playing, its volume, whether
// effects are heard, the last effect.
#include "engine/scenario/Probes.h"
#include "game/checks/RegisterGameChecks.h"
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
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
    // Which screen's music list the track playing belongs to: "menu", "select", "play" or "".
    eng::Probes::Register("Sound.musicList", [] {
        SoundManager* s = SoundManager::Existing();
        if (!s) return eng::ProbeValue{};
        const std::string track = s->CurrentTrack();
        auto in = [&](const std::vector<eng::SoundPath>& list) {
            for (const auto& p : list)
                if (!track.empty() && p.path == track) return true;
            return false;
        };
        if (in(s->listMusicMainMenu)) return eng::ProbeValue(std::string("menu"));
        if (in(s->listMusicSelectLevel)) return eng::ProbeValue(std::string("select"));
        if (in(s->listMusicGamePlay)) return eng::ProbeValue(std::string("play"));
        return eng::ProbeValue(std::string());
    });
    // Effects sound (the effects channel is neither muted nor silent).
    eng::Probes::Register("Sound.effectsHeard", [] {
        SoundManager* s = SoundManager::Existing();
        const eng::AudioSource* fx = s ? s->audioSource.Get() : nullptr;
        return fx ? eng::ProbeValue(!fx->mute && fx->volume > 0) : eng::ProbeValue{};
    });
    eng::Probes::Register("Sound.lastEffect", [] {
        SoundManager* s = SoundManager::Existing();
        return s ? eng::ProbeValue(s->LastEffect()) : eng::ProbeValue{};
    });
}
