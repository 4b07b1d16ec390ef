/*
 * Plays one-shot effects, one looping background track and a set of level loops that run in step,
 * all following the stored sound and music settings. Awake makes sure the effects and music
 * sources exist, and Start then applies the settings to them. Music changes go through two named
 * tweens, one moving the volume and one waiting to swap the track, so either can be replaced
 * without touching the other. Level loops are assigned first, then started and stopped as one
 * mixer group.
 */
#include "game/meta/SoundManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SectionSettings.h"

GLOAM_DEFINE_COMPONENT(SoundManager)

void SoundManager::Reflect(eng::TypeBuilder<SoundManager>& t) {
    t.Field("listMusicGamePlay", &SoundManager::listMusicGamePlay)
        .Field("listMusicMainMenu", &SoundManager::listMusicMainMenu)
        .Field("listMusicSelectLevel", &SoundManager::listMusicSelectLevel)
        .Field("listDialogWin", &SoundManager::listDialogWin)
        .Field("listDialogLose", &SoundManager::listDialogLose)
        .Field("audioSource", &SoundManager::audioSource)
        .Field("backgroundSound", &SoundManager::backgroundSound)
        .Field("winSound", &SoundManager::winSound)
        .Field("loseSound", &SoundManager::loseSound)
        .Field("bonusPopup", &SoundManager::bonusPopup)
        .Field("bonusCollect", &SoundManager::bonusCollect)
        .Field("coinCollect", &SoundManager::coinCollect)
        .Field("roomPopup", &SoundManager::roomPopup)
        .Field("shopPopup", &SoundManager::shopPopup)
        .Field("getItPopup", &SoundManager::getItPopup)
        .Field("selectHomeItem", &SoundManager::selectHomeItem);
}

namespace {

// Being local to the function, the query is built on first use and can be set before a manager
// exists. Left empty, ChangeSpecialEventSound falls back on the screen remembered from the last
// music call.
std::function<MusicScreen()>& ScreenQuery() {
    static std::function<MusicScreen()> query;
    return query;
}

}  // namespace

void SoundManager::SetScreenQuery(std::function<MusicScreen()> query) { ScreenQuery() = std::move(query); }

void SoundManager::Awake() {
    // An instance that fails to register gets no sources here, and Start and OnDestroy make the
    // same test, so it leaves the shared music tweens alone.
    if (!RegisterSingleton()) return;
    // A source already set on the component is kept with its own settings; only a missing one is
    // created and given a channel.
    if (!audioSource) {
        auto* s = node()->AddComponent<eng::AudioSource>();
        s->channel = "effects";
        audioSource = s;
    }
    if (!backgroundSound) {
        auto* s = node()->AddComponent<eng::AudioSource>();
        s->channel = "music";
        s->loop = true;
        backgroundSound = s;
    }
}

void SoundManager::Start() {
    if (!IsRegisteredSingleton()) return;
    OpenSoundEffect(SectionSettings::SoundEnable());
    // Sets the volume outright instead of fading, so the first track does not begin at a level the
    // setting forbids.
    if (auto* m = Music()) m->SetVolume(SectionSettings::MusicEnable() ? 1.0f : 0.0f);
}

void SoundManager::OnDestroy() {
    if (!IsRegisteredSingleton()) return;
    // The waiting track switch holds a plain pointer to this object, so it has to be cancelled
    // before the object goes away.
    KillMusicTweens();
    Unregister();
}

eng::AudioSource* SoundManager::Effects() { return audioSource.Get(); }
eng::AudioSource* SoundManager::Music() { return backgroundSound.Get(); }

bool SoundManager::soundEnable() const { return SectionSettings::SoundEnable(); }
void SoundManager::SetSoundEnable(bool on) { SectionSettings::SetSoundEnable(on); }
bool SoundManager::MusicEnable() const { return SectionSettings::MusicEnable(); }
void SoundManager::SetMusicEnable(bool on) { SectionSettings::SetMusicEnable(on); }

// ---- effects --------------------------------------------------------------------------

void SoundManager::PlaySoundEffect(const std::string& name, float vol) {
    // The setting is read from the store on each call, and when it is off the clip bank is not
    // even asked. Names are looked up under "Sounds/", whereas the SoundPath form below uses its
    // path as given.
    if (name.empty() || !SectionSettings::SoundEnable()) return;
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    eng::AudioSource* fx = Effects();
    if (!audio || !fx) return;
    // A missing clip comes back empty (the bank has logged it once) and plays nothing.
    eng::ClipPtr clip = audio->Bank().Get("Sounds/" + name);
    if (!clip || clip->Empty()) return;
    fx->PlayOneShot(clip, vol);
    *lastEffect_ = name;
    eng::Log::Debug("sound") << "effect " << name << " (volume " << vol << ")";
}

void SoundManager::PlayAudioClip(const eng::SoundPath& clip, float vol) {
    if (clip.path.empty() || !SectionSettings::SoundEnable()) return;
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    if (!audio) return;
    eng::ClipPtr c = audio->Bank().Get(clip.path);
    if (!c || c->Empty()) return;
    PlayAudioClip(c, vol);
}

void SoundManager::PlayAudioClip(const eng::ClipPtr& clip, float vol) {
    if (!clip || clip->Empty() || !SectionSettings::SoundEnable()) return;
    if (eng::AudioSource* fx = Effects()) {
        fx->PlayOneShot(clip, vol);
        *lastEffect_ = clip->Name();
        eng::Log::Debug("sound") << "effect " << clip->Name() << " (volume " << vol << ")";
    }
}

void SoundManager::StopCurrentSound() {
    if (!SectionSettings::SoundEnable()) return;
    if (eng::AudioSource* fx = Effects(); fx && fx->isPlaying()) fx->Stop();
}

void SoundManager::OpenSoundEffect(bool on) {
    eng::AudioSource* fx = Effects();
    if (!fx) return;
    // Muting reaches the one-shots already sounding; the volume covers later ones.
    fx->SetVolume(on ? 1.0f : 0.0f);
    fx->SetMute(!on);
}

// ---- music ----------------------------------------------------------------------------

std::string SoundManager::CurrentTrack() const {
    const eng::AudioSource* m = backgroundSound.Get();
    return m ? m->clip.path : std::string();
}

float SoundManager::MusicVolume() const {
    const eng::AudioSource* m = backgroundSound.Get();
    return m ? m->volume : 0.0f;
}

bool SoundManager::IsMusicPlaying() const {
    const eng::AudioSource* m = backgroundSound.Get();
    return m && m->isPlaying();
}

// Works out the screen by comparing paths entry by entry, in order. Lists with the same content
// cannot be told apart, so the first match wins: if the game and menu lists are equal, the answer
// is GamePlay.
MusicScreen SoundManager::ScreenOf(const std::vector<eng::SoundPath>& list) const {
    auto same = [&](const std::vector<eng::SoundPath>& other) {
        if (other.size() != list.size()) return false;
        for (size_t i = 0; i < list.size(); ++i)
            if (other[i].path != list[i].path) return false;
        return true;
    };
    if (same(listMusicGamePlay)) return MusicScreen::GamePlay;
    if (same(listMusicMainMenu)) return MusicScreen::MainMenu;
    if (same(listMusicSelectLevel)) return MusicScreen::SelectLevel;
    return MusicScreen::None;
}

void SoundManager::KillMusicTweens() {
    eng::TweenManager::Kill(kVolumeTween);
    eng::TweenManager::Kill(kSwitchTween);
}

// Moves the music volume from wherever it stands to the target, replacing an earlier fade so that
// two never pull at the same volume. The duration is fixed, so going from 0.5 to 1 takes as long
// as going from 0 to 1. The lambdas hold a Ref and test it, as the source may be gone before the
// fade ends.
void SoundManager::FadeMusicTo(float target) {
    eng::TweenManager::Kill(kVolumeTween);
    eng::Ref<eng::AudioSource> music = backgroundSound;
    eng::Tweens::To<float>(
        [music] { return music ? music->volume : 0.0f; },
        [music](float v) {
            if (music) music->SetVolume(v);
        },
        target, kFadeSeconds)
        .SetId(kVolumeTween)
        .SetTarget(node())
        .SetUpdate(true);
}

void SoundManager::StartTrack(const std::vector<eng::SoundPath>& list, bool loop) {
    eng::AudioSource* m = Music();
    if (!m || list.empty()) return;
    // The bounds are the first and last index: three entries give 0 and 2, a single entry gives 0
    // and 0.
    int index = eng::Random::Range(0, static_cast<int>(list.size()) - 1);
    m->SetClip(list[static_cast<size_t>(index)].path);
    m->loop = loop;
    m->Play();
}

// Chooses between three ways to change track: a silent start when music is off, an immediate start
// when no clip is set, and otherwise a fade out, a swap and a fade in.
void SoundManager::PlayBackgroundSound(const std::vector<eng::SoundPath>& list, bool loop) {
    if (list.empty()) {
        eng::Log::Once(eng::LogLevel::Warn, "sound", "a music list is empty; the music stays as it is");
        return;
    }
    eng::AudioSource* m = Music();
    if (!m) return;
    *playingScreen_ = ScreenOf(list);
    // A switch still waiting from an earlier call gives way to this one.
    eng::TweenManager::Kill(kSwitchTween);
    if (!SectionSettings::MusicEnable()) {
        // Music off: the new track starts silent. A fade under way (the switch's own
        // fade-out, say) is carried on towards silence, never cut where it stands.
        StartTrack(list, loop);
        if (eng::TweenManager::IsTweening(kVolumeTween)) FadeMusicTo(0.0f);
        else m->SetVolume(0.0f);
        return;
    }
    if (m->clip.path.empty()) {
        // Nothing to fade out; a fade-in from the music switch carries on.
        StartTrack(list, loop);
        return;
    }
    FadeMusicTo(0.0f);
    // The delayed call outlives this function and the lists can be replaced meanwhile, so it needs
    // its own copy.
    std::vector<eng::SoundPath> next = list;
    // The wait is as long as the fade-out, so the swap falls where the old track reaches silence.
    // The whole change takes twice kFadeSeconds.
    eng::Tweens::DelayedCall(
        kFadeSeconds,
        [this, next, loop] {
            StartTrack(next, loop);
            // Towards what the switch allows now: music may have been turned off meanwhile.
            FadeMusicTo(SectionSettings::MusicEnable() ? 1.0f : 0.0f);
        },
        true)
        .SetId(kSwitchTween)
        .SetTarget(node());
}

void SoundManager::StopBackgroundSound() {
    // The waiting switch must go as well as the fade, or it would start a new track after the
    // stop.
    KillMusicTweens();
    if (eng::AudioSource* m = Music()) {
        m->Stop();
        // With the path empty, the next PlayBackgroundSound finds nothing to fade out and starts
        // its track at once.
        m->SetClip(std::string_view());
        // A cross-fade cut off here would otherwise leave the next track, which starts
        // without a fade, at whatever volume the fade had reached.
        m->SetVolume(SectionSettings::MusicEnable() ? 1.0f : 0.0f);
    }
}

void SoundManager::OpenBGMusic(bool on) {
    // Replaces any fade under way, so a pending fade-in cannot end at full volume after
    // the player switched music off. A pending track switch still happens.
    FadeMusicTo(on ? 1.0f : 0.0f);
}

void SoundManager::ChangeSpecialEventSound(const SpecialEventSound& sounds) {
    MusicScreen screen = ScreenQuery() ? ScreenQuery()() : *playingScreen_;
    // The lists are replaced before anything plays, so ScreenOf can match the list passed below
    // against the new content. If the new list for the current screen is empty, the music already
    // playing carries on.
    listMusicMainMenu = sounds.listMusicMainMenu;
    listMusicSelectLevel = sounds.listMusicSelectLevel;
    listMusicGamePlay = sounds.listMusicGamePlay;
    switch (screen) {
        case MusicScreen::GamePlay: PlayBackgroundSound(listMusicGamePlay, true); break;
        case MusicScreen::MainMenu: PlayBackgroundSound(listMusicMainMenu, true); break;
        case MusicScreen::SelectLevel: PlayBackgroundSound(listMusicSelectLevel, true); break;
        // With no known screen the new lists are only kept, and the current track is left alone.
        case MusicScreen::None: break;
    }
}

// ---- beat level -----------------------------------------------------------------------

void SoundManager::AssignLevelAudioSources(const std::vector<eng::AudioSource*>& sources) {
    levelAudioSources_->clear();
    for (eng::AudioSource* s : sources) {
        if (!s) continue;
        // Loops start out silent, and nothing in this class raises them again; whoever wants one
        // heard sets its volume.
        s->SetVolume(0);
        levelAudioSources_->emplace_back(s);
    }
}

void SoundManager::PlayLevelAudioSources() {
    eng::AudioSystem* audio = eng::AudioSystem::Current();
    // Without an audio system there is no mixer clock to share, so each source is simply started
    // by itself.
    if (!audio) {
        for (auto& s : *levelAudioSources_)
            if (s) s->Play();
        return;
    }
    eng::Mixer& mixer = audio->GetMixer();
    // Ends the previous run first, so starting twice does not layer two sets of loops.
    if (mixer.GroupValid(*levelGroup_)) mixer.StopGroup(*levelGroup_);
    // One start sample for every loop: each plays frame (clock - start) of its clip,
    // wrapped, whenever its own request reached the mixer.
    *levelGroup_ = mixer.CreateGroup(mixer.ScheduleTime());
    for (auto& s : *levelAudioSources_)
        if (s) s->PlayInGroup(*levelGroup_);
}

void SoundManager::StopLevelAudioSources() {
    for (auto& s : *levelAudioSources_)
        if (s) {
            // The list is kept after a stop, so PlayLevelAudioSources can start the same loops
            // again, silent as after assignment.
            s->SetVolume(0);
            s->Stop();
        }
    if (eng::AudioSystem* audio = eng::AudioSystem::Current()) audio->GetMixer().StopGroup(*levelGroup_);
    *levelGroup_ = {};
}
