#pragma once
// Dresses a loaded beat level: the level file names its items and slots and what they
// play and show; this lays them out on the 1080 x 1920 reference (two rows of three
// singers over a tray of two rows of four items) and gives each the pieces it shows:
// frames, icons, lock and advert badges, the singer, the slot's mute and solo buttons,
// and each item's loop player.
namespace VamboMusicBeat {

class Level;

class BeatLevelLayout {
public:
    static void Build(Level& level);
};

}  // namespace VamboMusicBeat
