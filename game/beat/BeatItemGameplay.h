#pragma once
// A singer slot of a beat level. Empty, its singer idles in the stand-in look; holding
// an item it takes the item's look and sings while the item is heard. Its buttons
// remove the item, mute it and play it alone.
#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"

namespace VamboMusicBeat {

class BeatItemView;
class Level;

class BeatItemGameplay : public eng::Component {
    GLOAM_COMPONENT(BeatItemGameplay)
public:
    static constexpr float kMutedAlpha = 175.0f / 255.0f;

    eng::Ref<VamboMusicBeat::BeatItemView> BeatItemView;
    eng::Ref<eng::SkeletonGraphic> skeletonGraphic;
    eng::SkeletonPath _defaultBeatAsset;
    std::string _enableAnim = "sing";
    std::string _disableAnim = "mute";
    eng::Ref<eng::Node> _enableObj;
    eng::Ref<eng::Image> _muteButtonImage;
    eng::Ref<eng::Image> _aloneButtonImage;

    static void Reflect(eng::TypeBuilder<BeatItemGameplay>& t);

    bool IsEmpty() const { return BeatItemView.Get() == nullptr; }
    void Enable(VamboMusicBeat::BeatItemView* view);
    void Disable();
    void UpdateUI();
    void UpdateUIMute(bool mute);
    void UpdateUIPlayAlone();
    void PlayAnim(double time);
    void OnItemClick();
    void OnMuteButtonClick();
    void PlayOnlyButtonClick();

    Level* OwnerLevel() const { return level_->Get(); }
    void SetOwnerLevel(Level* level) { *level_ = level; }
    // The skeleton the singer shows now (resource path).
    const std::string& ShownAsset() const { return *shownAsset_; }

private:
    void ShowAsset(const std::string& path);
    eng::RuntimeOnly<eng::Ref<Level>> level_;
    eng::RuntimeOnly<std::string> shownAsset_;
};

}  // namespace VamboMusicBeat
