#pragma once
// The owner of the game's two audio channels: music (one randomly chosen track of the
// current screen's list, cross-faded on every switch) and effects (clips by name from
// "Sounds/", overlapping freely). The switches are SectionSettings::SoundEnable and
// MusicEnable.
//
// Music fades run on real time: the shop and other modal popups stop game time, and a
// theme bought there must still cross-fade while the popup is open.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "game/meta/SpecialEventSound.h"
#include "game/shared/Singleton.h"

// Which screen's music should follow a change of the music lists.
enum class MusicScreen { None, GamePlay, MainMenu, SelectLevel };

// One per run (see Singleton): Instance() finds or makes it.
class SoundManager : public Singleton<SoundManager> {
    GLOAM_COMPONENT(SoundManager)
public:
    static constexpr float kFadeSeconds = 1.0f;  // each half of a cross-fade
    static constexpr const char* kVolumeTween = "SoundManager.musicVolume";
    static constexpr const char* kSwitchTween = "SoundManager.musicSwitch";

    std::vector<eng::SoundPath> listMusicGamePlay;
    std::vector<eng::SoundPath> listMusicMainMenu;
    std::vector<eng::SoundPath> listMusicSelectLevel;
    std::vector<eng::SoundPath> listDialogWin;
    std::vector<eng::SoundPath> listDialogLose;
    eng::Ref<eng::AudioSource> audioSource;      // effects; made on the node when not set
    eng::Ref<eng::AudioSource> backgroundSound;  // music; made on the node when not set
    std::vector<eng::SoundPath> winSound;
    std::vector<eng::SoundPath> loseSound;
    eng::SoundPath bonusPopup;
    eng::SoundPath bonusCollect;
    eng::SoundPath coinCollect;
    eng::SoundPath roomPopup;
    eng::SoundPath shopPopup;
    eng::SoundPath getItPopup;
    eng::SoundPath selectHomeItem;

    static void Reflect(eng::TypeBuilder<SoundManager>& t);

    // Effects. Nothing plays for an empty name, a missing clip or with sound off.
    void PlaySoundEffect(const std::string& name, float vol = 1);
    void PlayAudioClip(const eng::SoundPath& clip, float vol = 1);
    void PlayAudioClip(const eng::ClipPtr& clip, float vol = 1);
    // With sound on, stops everything the effects channel is playing.
    void StopCurrentSound();
    void OpenSoundEffect(bool on);
    void PlayNextPageLevel() { PlaySoundEffect("", 1); }

    // Music. The first track starts at once; later switches cross-fade over 2 seconds
    // (1 s out, the new track, 1 s in). An empty list changes nothing.
    void PlayBackgroundSound(const std::vector<eng::SoundPath>& list, bool loop = true);
    // Stops and forgets the track, so the next PlayBackgroundSound starts without a fade
    // (at the volume the music switch allows, whatever a cut-off fade had reached).
    void StopBackgroundSound();
    // Fades the music towards full (on) or silence (off) over 1 second.
    void OpenBGMusic(bool on);
    void ChangeSpecialEventSound(const SpecialEventSound& sounds);

    bool soundEnable() const;
    void SetSoundEnable(bool on);
    bool MusicEnable() const;
    void SetMusicEnable(bool on);

    // The beat level's loop sources: kept at volume 0 until the level raises them.
    // Playing starts them all as one loop group from one common sample of the audio
    // clock, so they can never drift apart; stopping ends the group.
    void AssignLevelAudioSources(const std::vector<eng::AudioSource*>& sources);
    void PlayLevelAudioSources();
    void StopLevelAudioSources();
    // The running group (invalid while stopped).
    eng::LoopGroup LevelLoopGroup() const { return *levelGroup_; }
    const std::vector<eng::Ref<eng::AudioSource>>& LevelAudioSources() const { return *levelAudioSources_; }

    // The screen whose music a change of lists restarts; the interface installs it.
    // Without one, the list last played decides.
    static void SetScreenQuery(std::function<MusicScreen()> query);

    // State for probes and tests.
    std::string CurrentTrack() const;
    float MusicVolume() const;
    bool IsMusicPlaying() const;
    const std::string& LastEffect() const { return *lastEffect_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::AudioSource* Effects();
    eng::AudioSource* Music();
    void StartTrack(const std::vector<eng::SoundPath>& list, bool loop);
    void FadeMusicTo(float target);
    void KillMusicTweens();
    MusicScreen ScreenOf(const std::vector<eng::SoundPath>& list) const;

    eng::RuntimeOnly<std::vector<eng::Ref<eng::AudioSource>>> levelAudioSources_;
    eng::RuntimeOnly<eng::LoopGroup> levelGroup_;
    eng::RuntimeOnly<std::string> lastEffect_;
    eng::RuntimeOnly<MusicScreen> playingScreen_;
};
