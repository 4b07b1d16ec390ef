#include "game/beat/BeatData.h"

#include "engine/audio/AudioSystem.h"
#include "game/beat/BeatItemGameplay.h"
#include "game/beat/BeatItemView.h"
#include "game/beat/Level.h"
#include "game/meta/SectionSettings.h"

namespace VamboMusicBeat {

namespace {
eng::Mixer* ActiveMixer() {
    eng::AudioSystem* a = eng::AudioSystem::Current();
    return a ? &a->GetMixer() : nullptr;
}
}  // namespace

bool BeatData::RaiseHeard() const {
    eng::Mixer* m = ActiveMixer();
    return !m || m->Clock() >= raiseAt_;
}

double BeatData::PlaybackTime() const {
    eng::AudioSource* src = audioSource.Get();
    return src ? src->time() : 0.0;
}

void BeatData::ChangeVolume(float volume, BeatItemView* view, uint64_t at) {
    const float v = volume >= 1 && SectionSettings::SoundEnable() ? 1.0f : 0.0f;
    eng::Mixer* mixer = ActiveMixer();
    const uint64_t now = mixer ? mixer->ScheduleTime() : 0;
    if (eng::AudioSource* src = audioSource.Get()) {
        if (v == 0 && raiseAt_ && mixer && raiseAt_ > mixer->Clock()) {
            // A raise is queued for a boundary still to come: overrule it there too.
            src->SetVolume(0, raiseAt_);
        }
        src->SetVolume(v, v == 1 && at > now ? at : 0);
    }
    volume_ = v;
    raiseAt_ = v == 1 && at > now ? at : 0;

    Level* level = view ? view->OwnerLevel() : nullptr;
    BeatItemGameplay* slot = level ? level->SlotOf(view) : nullptr;
    if (!slot) return;
    if (volume < 1) slot->PlayAnim(0);
    else if (!raiseAt_) slot->PlayAnim(PlaybackTime());
    // A raise still waiting: the singer keeps its idle look until the sound comes in.
}

}  // namespace VamboMusicBeat
