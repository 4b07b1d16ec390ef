#pragma once
// One sound item of a beat level: which level and number it is, the singer look a slot
// takes when it is dropped there, its loop, and whether an advert unlocks it.
//
// The loop never restarts on its own: the level starts every loop together and an
// item is heard or silenced only by its volume. A raise asked for between two cycle
// boundaries is scheduled on the audio clock for the next boundary, so a newly placed
// item comes in exactly on the beat, however the frames fall.
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/AssetPath.h"
#include "engine/core/Ref.h"

namespace VamboMusicBeat {

class BeatItemView;

struct BeatData {
    int LevelID = 0;
    int ID = 0;
    eng::SkeletonPath skeletonAsset;
    eng::SoundPath clip;
    bool UnlockByAds = false;
    std::string kind;  // "drums", "bass", ... : what the item plays (tray order, probes)

    eng::Ref<eng::AudioSource> audioSource;

    // The stored key of old versions: the level number followed by the item number.
    // Level 1 item 12 and level 11 item 2 both give "112", so it is only read, once.
    std::string GetSerializeID() const { return std::to_string(LevelID) + std::to_string(ID); }
    // The key unlocks are kept under now: the two numbers cannot run together.
    std::string UnlockKey() const { return "BeatUnlock_" + std::to_string(LevelID) + "_" + std::to_string(ID); }

    // volume 0 or 1. 1 is heard only while sound effects are on; the singer of the slot
    // holding `view` follows (its muted look for 0, in step with the loop for 1).
    // `at` > 0: a raise takes effect at that audio-clock sample (a loop boundary), and
    // the singer starts then; silencing is always at once and cancels a waiting raise.
    void ChangeVolume(float volume, BeatItemView* view, uint64_t at = 0);
    // The loop player's volume as last set (0 or 1), and the sample a raise waits for
    // (0: none).
    float Volume() const { return volume_; }
    uint64_t PendingRaiseAt() const { return raiseAt_; }
    bool RaiseHeard() const;  // the waiting raise's sample has been mixed
    void ClearPendingRaise() { raiseAt_ = 0; }
    // Seconds into the loop, on the audio clock (0 when it is not playing).
    double PlaybackTime() const;
    // Forgets the volume bookkeeping when the loops stop (they start again silent).
    void ResetVolume() { volume_ = 0; raiseAt_ = 0; }

private:
    float volume_ = 0;
    uint64_t raiseAt_ = 0;
};

}  // namespace VamboMusicBeat
