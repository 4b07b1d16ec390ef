/*
 * Runs one singer slot, from taking an item to letting it go. The slot keeps a reference to the
 * placed item's view and draws itself from that view's state, while the view owns the mute flag
 * and the sound. Button presses therefore change the view or the level, and the new look comes
 * back through UpdateUIMute and UpdateUIPlayAlone. The skeleton is reloaded when its path differs
 * from the one last shown.
 */
#include "game/beat/BeatItemGameplay.h"

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "game/beat/BeatItemView.h"
#include "game/beat/BeatSprites.h"
#include "game/beat/Level.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(BeatItemGameplay, "VamboMusicBeat.BeatItemGameplay")

void BeatItemGameplay::Reflect(eng::TypeBuilder<BeatItemGameplay>& t) {
    // The level reference and the shown path are left out of this list: the first is set by
    // BeatLevelLayout::Build, the second by ShowAsset.
    t.Field("BeatItemView", &BeatItemGameplay::BeatItemView)
        .Field("skeletonGraphic", &BeatItemGameplay::skeletonGraphic)
        .Field("_defaultBeatAsset", &BeatItemGameplay::_defaultBeatAsset)
        .Field("_enableAnim", &BeatItemGameplay::_enableAnim)
        .Field("_disableAnim", &BeatItemGameplay::_disableAnim)
        .Field("_enableObj", &BeatItemGameplay::_enableObj)
        .Field("_muteButtonImage", &BeatItemGameplay::_muteButtonImage)
        .Field("_aloneButtonImage", &BeatItemGameplay::_aloneButtonImage);
}

// Stores the view first because the closing view->UpdateUIMute() finds slots through the view they
// hold. That call also corrects the unmuted icon set here when the item came in muted during a
// solo.
void BeatItemGameplay::Enable(VamboMusicBeat::BeatItemView* view) {
    BeatItemView = view;
    if (auto* img = _muteButtonImage.Get()) img->SetSprite(BeatSprites::LevelUnmuteSprite);
    Level* level = OwnerLevel();
    const bool alone = level && view && level->CurrentAloneItem.Get() == view;
    if (auto* img = _aloneButtonImage.Get())
        img->SetSprite(alone ? BeatSprites::LevelPlayAloneSprite : BeatSprites::LevelPlayTogethorSprite);
    UpdateUI();
    if (view) view->UpdateUIMute();
}

// The view is disabled while the slot still holds it, so ending a solo also resets this slot's
// solo icon. The level is asked for its count after both have let go; at 0 the loops stop.
void BeatItemGameplay::Disable() {
    if (auto* view = BeatItemView.Get()) view->Disable();
    BeatItemView = nullptr;
    UpdateUI();
    Level* level = OwnerLevel();
    if (level && level->CountPlaced() == 0) level->StopLoops();
}

// The path is noted even without a skeleton to show it on, since UpdateUI compares against it.
void BeatItemGameplay::ShowAsset(const std::string& path) {
    *shownAsset_ = path;
    if (auto* g = skeletonGraphic.Get()) g->SetSkeletonData(path);
}

void BeatItemGameplay::UpdateUI() {
    VamboMusicBeat::BeatItemView* view = BeatItemView.Get();
    if (auto* n = _enableObj.Get()) n->SetActive(view != nullptr);
    eng::SkeletonGraphic* g = skeletonGraphic.Get();
    if (!view) {
        if (ShownAsset() != _defaultBeatAsset.path) {
            ShowAsset(_defaultBeatAsset.path);
            if (g) {
                // Each empty singer starts somewhere else in its idle, so they do not
                // all move as one.
                auto entry = g->SetAnimation(0, eng::Random::Range(0, 1) == 0 ? "idle-1" : "idle-2", true);
                if (entry) entry->SetTrackTime(eng::Random::Range(0.0f, 5.0f));
                g->SetAlpha(1);
            }
        }
        return;
    }
    const std::string& asset = view->BeatData.skeletonAsset.path;
    // An item with the same skeleton keeps the running animation. A new one idles until
    // BeatItemView::CheckSound finds its sound heard and calls PlayAnim.
    if (ShownAsset() != asset) {
        ShowAsset(asset);
        if (g) g->SetAnimation(0, "idle-1", true);
    }
}

void BeatItemGameplay::UpdateUIMute(bool mute) {
    if (auto* g = skeletonGraphic.Get()) g->SetAlpha(mute ? kMutedAlpha : 1.0f);
    if (auto* img = _muteButtonImage.Get())
        img->SetSprite(mute ? BeatSprites::LevelMuteSprite : BeatSprites::LevelUnmuteSprite);
}

void BeatItemGameplay::UpdateUIPlayAlone() {
    Level* level = OwnerLevel();
    // The null check matters: without it an empty slot would equal a level with no solo, both
    // being null, and show the solo icon.
    const bool alone = level && BeatItemView.Get() && level->CurrentAloneItem.Get() == BeatItemView.Get();
    if (auto* img = _aloneButtonImage.Get())
        img->SetSprite(alone ? BeatSprites::LevelPlayAloneSprite : BeatSprites::LevelPlayTogethorSprite);
}

void BeatItemGameplay::PlayAnim(double time) {
    eng::SkeletonGraphic* g = skeletonGraphic.Get();
    VamboMusicBeat::BeatItemView* view = BeatItemView.Get();
    if (!g || !view) return;
    const std::string& anim = view->IsMuted() ? _disableAnim : _enableAnim;
    // Setting the same animation again would restart it, so just the track time is moved to follow
    // the sound.
    if (g->CurrentAnimationName(0) != anim) g->SetAnimation(0, anim, true);
    g->SetTrackTime(0, static_cast<float>(time));
}

void BeatItemGameplay::OnItemClick() {
    if (!BeatItemView.Get()) return;
    Disable();
    Level::PopVibration();
}

void BeatItemGameplay::OnMuteButtonClick() {
    VamboMusicBeat::BeatItemView* view = BeatItemView.Get();
    if (!view) return;
    Level* level = OwnerLevel();
    if (view->IsMuted()) {
        // Unmuting the soloed item itself keeps the solo going; the check below clears it for a
        // different item.
        view->UnMute();
        if (level) {
            // Unmuting another item ends a solo; what the solo muted stays muted.
            if (level->CurrentAloneItem.Get() && level->CurrentAloneItem.Get() != view) level->CurrentAloneItem = nullptr;
            for (BeatItemGameplay* slot : level->BeatItemGameplays())
                if (!slot->IsEmpty()) slot->UpdateUIPlayAlone();
        }
    } else {
        view->Mute();
    }
    Level::PopVibration();
}

void BeatItemGameplay::PlayOnlyButtonClick() {
    if (Level* level = OwnerLevel())
        if (VamboMusicBeat::BeatItemView* view = BeatItemView.Get()) level->PlayAlone(view);
    Level::PopVibration();
}

}  // namespace VamboMusicBeat
