#pragma once
// The beat mode's in-level screen: the loop-cycle ring, the back, disable-all and
// remove-ads buttons, and the advert timer.
//
// The cycle is kept on the audio clock, not the frame clock: the ring shows where the
// loops are in their 4 seconds as heard, and a cycle counts as complete when the mixer
// has passed its boundary, however the frames fall.
#include <cstdint>

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace VamboMusicBeat {

class GamePlay : public eng::Component {
    GLOAM_COMPONENT(GamePlay)
public:
    static inline GamePlay* Instance = nullptr;
    static constexpr double kCycleSeconds = 4.0;
    static constexpr int64_t kCycleFrames = 4 * 48000;

    eng::Ref<eng::Image> _reloadImage;
    float _countdownShowAds = 0;
    eng::Ref<eng::Text> titleText;  // the level's name, key and tempo

    static void Reflect(eng::TypeBuilder<GamePlay>& t);

    bool IsOpen() const { return isOpen_; }
    void OnOpen();
    void OnClose();
    void RunReload();
    void StopReload();
    void CountDownShowAds();
    void OnClickBack();
    void OnDisableAllButtonClick();
    void OnClickRemoveAds();

    bool IsReloading() const { return reloading_; }
    // The first loop boundary at or after the earliest sample a request made now can
    // reach (0 while the loops are stopped).
    uint64_t NextBoundary() const;
    // Complete cycles since the loops started, and the ring's fill (0..1).
    int64_t Cycles() const { return cycles_; }
    float RingFill() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    double Position() const;  // seconds since the loops started, as mixed
    bool isOpen_ = false;
    bool reloading_ = false;
    int64_t cycles_ = 0;
    double fallbackTime_ = 0;  // with no audio running, the ring keeps game time
};

}  // namespace VamboMusicBeat
