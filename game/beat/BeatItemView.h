#pragma once
// A sound item in the tray of a beat level. It is dragged onto a singer slot to be
// heard; while placed it shows its lit icon and frame, and it may be muted or played
// alone. A locked item (advert badge) opens for one rewarded advert.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/beat/BeatData.h"

namespace VamboMusicBeat {

class Level;

class BeatItemView : public eng::Component {
    GLOAM_COMPONENT(BeatItemView)
public:
    VamboMusicBeat::BeatData BeatData;
    eng::Ref<eng::Image> _frameImage;
    eng::SpritePath _frameDisableSprite, _frameEnableSprite;
    eng::Ref<eng::Image> _image;
    eng::SpritePath _disableSprite, _enableSprite;
    eng::Ref<eng::Node> _lockObj, _adsObj;

    static void Reflect(eng::TypeBuilder<BeatItemView>& t);

    bool IsEnable() const { return isEnable_; }
    bool IsMuted() const { return isMuted_; }
    // Unlocked when no advert is asked for, or once the advert was watched.
    bool IsUnlock() const;
    void SetIsUnlock(bool value);

    void UpdateUI();
    void Enable();
    void Disable();
    void Mute();
    void UnMute();
    // At each loop boundary: placed and heard items come up, removed ones go silent.
    // `boundary` is the audio-clock sample of that boundary (0: now).
    void CheckSound(uint64_t boundary = 0);
    void PlayAlone();
    void SwapItem();
    void UpdateUIMute();
    // Follows the finger (a point in screen pixels); drawn over the rest meanwhile.
    void MoveTo(eng::Vec3 pos);
    void MoveToOriginal(std::function<void()> onCompleted);
    void OnItemClick();

    // The level this item belongs to (set when the level starts).
    Level* OwnerLevel() const { return level_->Get(); }
    void SetOwnerLevel(Level* level) { *level_ = level; }
    // The sorting order of the item's own canvas: 1 while dragged, 0 otherwise.
    int CanvasSortingOrder() const { return sortingOrder_; }
    void SetCanvasSortingOrder(int order);

    void Start() override;

private:
    bool isEnable_ = false;
    bool isMuted_ = false;
    eng::Vec2 _orginalPos{};
    int sortingOrder_ = 0;
    eng::RuntimeOnly<eng::Ref<Level>> level_;
};

}  // namespace VamboMusicBeat
