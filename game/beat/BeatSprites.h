#pragma once
// The sprites every slot's mute and solo buttons share.
namespace VamboMusicBeat {

class BeatSprites {
public:
    static constexpr const char* LevelUnmuteSprite = "UI/icon_sound";
    static constexpr const char* LevelMuteSprite = "UI/icon_sound_off";
    static constexpr const char* LevelPlayAloneSprite = "UI/Beat/icon_solo";
    static constexpr const char* LevelPlayTogethorSprite = "UI/Beat/icon_together";
};

}  // namespace VamboMusicBeat
