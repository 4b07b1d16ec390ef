/*
 * Holds the state of one tray item: unlocked or not, placed or not, muted or not, and where it
 * rests. Enable and Disable flip the placed state, and Disable silences at once, while a newly
 * placed item waits for CheckSound to raise its volume at a loop boundary. Mute changes are pushed
 * out to the level's slots, which draw them. The unlock lives in Prefs, so it outlasts the item.
 * The owner level must be set before solo and mute changes can reach the slots.
 */
#include "game/beat/BeatItemView.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/beat/BeatDataField.h"
#include "game/beat/BeatItemGameplay.h"
#include "game/beat/Level.h"
#include "game/services/Bridge.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(BeatItemView, "VamboMusicBeat.BeatItemView")

void BeatItemView::Reflect(eng::TypeBuilder<BeatItemView>& t) {
    t.Field("BeatData", &BeatItemView::BeatData)
        .Field("_frameImage", &BeatItemView::_frameImage)
        .Field("_frameDisableSprite", &BeatItemView::_frameDisableSprite)
        .Field("_frameEnableSprite", &BeatItemView::_frameEnableSprite)
        .Field("_image", &BeatItemView::_image)
        .Field("_disableSprite", &BeatItemView::_disableSprite)
        .Field("_enableSprite", &BeatItemView::_enableSprite)
        .Field("_lockObj", &BeatItemView::_lockObj)
        .Field("_adsObj", &BeatItemView::_adsObj);
}

// The layout position from BeatLevelLayout::Build has to be in place by now, as this is the spot
// MoveToOriginal returns to.
void BeatItemView::Start() {
    if (auto* rt = node()->GetComponent<eng::RectTransform>()) _orginalPos = rt->anchoredPosition;
}

bool BeatItemView::IsUnlock() const {
    if (!BeatData.UnlockByAds) return true;
    const std::string key = BeatData.UnlockKey();
    if (!eng::Prefs::HasKey(key)) {
        // First look under the new key: carry over what an older version stored under
        // the run-together key, once, so a player keeps what they unlocked.
        const bool old = eng::Prefs::GetInt(BeatData.GetSerializeID(), 0) == 1;
        // Storing 0 matters as much as storing 1: the key's presence is what keeps the old one
        // from being consulted again.
        eng::Prefs::SetInt(key, old ? 1 : 0);
        if (old) eng::Log::Info("beat") << "unlock of level " << BeatData.LevelID << " item " << BeatData.ID
                                        << " carried over from key " << BeatData.GetSerializeID();
        return old;
    }
    return eng::Prefs::GetInt(key, 0) == 1;
}

void BeatItemView::SetIsUnlock(bool) {
    // Nothing is stored for an item without the advert flag, because IsUnlock answers true for it
    // before looking at Prefs.
    if (BeatData.UnlockByAds) eng::Prefs::SetInt(BeatData.UnlockKey(), 1);
}

void BeatItemView::UpdateUI() {
    const bool locked = !IsUnlock();
    if (auto* n = _lockObj.Get()) n->SetActive(locked);
    if (auto* n = _adsObj.Get()) n->SetActive(locked && BeatData.UnlockByAds);
    if (auto* img = _image.Get()) img->sprite = isEnable_ ? _enableSprite : _disableSprite;
    if (auto* img = _frameImage.Get()) img->sprite = isEnable_ ? _frameEnableSprite : _frameDisableSprite;
}

// Makes no sound itself. An item dropped during a solo starts muted so that the solo stays alone,
// and a repeated call returns early, keeping the mute state it has.
void BeatItemView::Enable() {
    if (isEnable_) return;
    isEnable_ = true;
    Level* level = OwnerLevel();
    isMuted_ = level && level->CurrentAloneItem.Get() != nullptr;
    UpdateUI();
}

void BeatItemView::Disable() {
    if (!isEnable_) return;
    // Silenced straight away instead of at the next boundary, so a removed item is not heard to
    // the end of its loop.
    BeatData.ChangeVolume(0, this);
    isEnable_ = false;
    isMuted_ = false;
    UpdateUI();
    // The solo ends with its item: otherwise every later drop would start muted.
    if (Level* level = OwnerLevel(); level && level->CurrentAloneItem.Get() == this) {
        level->CurrentAloneItem = nullptr;
        for (BeatItemGameplay* slot : level->BeatItemGameplays())
            if (!slot->IsEmpty()) slot->UpdateUIPlayAlone();
    }
}

void BeatItemView::Mute() {
    isMuted_ = true;
    BeatData.ChangeVolume(0, this);
    UpdateUIMute();
}

void BeatItemView::UnMute() {
    isMuted_ = false;
    BeatData.ChangeVolume(1, this);
    UpdateUIMute();
}

// Raising a sound takes at least two calls. The first finds the volume below 1 and asks for the
// raise at the boundary; a later one, once the raise is heard, clears the pending mark and starts
// the singer at the current playback time. A muted item that is placed falls through both branches
// and is left as it is.
void BeatItemView::CheckSound(uint64_t boundary) {
    if (isEnable_ && !isMuted_) {
        if (BeatData.Volume() != 1) BeatData.ChangeVolume(1, this, boundary);
        else if (BeatData.PendingRaiseAt() && BeatData.RaiseHeard()) {
            // Its raise has come in: the singer starts with the sound.
            BeatData.ClearPendingRaise();
            if (Level* level = OwnerLevel())
                if (BeatItemGameplay* slot = level->SlotOf(this)) slot->PlayAnim(BeatData.PlaybackTime());
        }
    } else if (!isEnable_ && BeatData.Volume() == 1) {
        BeatData.ChangeVolume(0, this);
    }
}

void BeatItemView::PlayAlone() {
    if (Level* level = OwnerLevel()) level->PlayAlone(this);
}

// Swaps the stored frame paths alone; the frame on screen changes at the next UpdateUI.
void BeatItemView::SwapItem() { std::swap(_frameDisableSprite, _frameEnableSprite); }

void BeatItemView::UpdateUIMute() {
    Level* level = OwnerLevel();
    if (!level) return;
    // Repaints the whole level's filled slots from their own items, so one call is enough after
    // several items changed.
    for (BeatItemGameplay* slot : level->BeatItemGameplays())
        if (BeatItemView* item = slot->BeatItemView.Get()) slot->UpdateUIMute(item->IsMuted());
}

// Going back to 0 records the order but leaves the item last among its siblings.
void BeatItemView::SetCanvasSortingOrder(int order) {
    sortingOrder_ = order;
    // Drawn last among its siblings while it is held, so it passes over the others.
    if (order > 0) node()->SetAsLastSibling();
}

void BeatItemView::MoveTo(eng::Vec3 pos) {
    SetCanvasSortingOrder(1);
    auto* rt = node()->GetComponent<eng::RectTransform>();
    eng::RectTransform* parent = rt ? rt->ParentRect() : nullptr;
    if (!rt || !parent) return;
    // The item's anchors sit at its parent's centre: its anchored position is the
    // point in the parent's own space.
    rt->anchoredPosition = parent->ScreenToLocal({pos.x, pos.y});
}

// The item jumps back at once and the callback runs before this returns, even when there is no
// rect to move.
void BeatItemView::MoveToOriginal(std::function<void()> onCompleted) {
    if (auto* rt = node()->GetComponent<eng::RectTransform>()) rt->anchoredPosition = _orginalPos;
    if (onCompleted) onCompleted();
}

void BeatItemView::OnItemClick() {
    if (IsUnlock()) return;
    // The advert can end after the item is gone, so the callback holds a reference it can test
    // instead of a bare this.
    eng::Ref<BeatItemView> self(this);
    auto unlock = [self] {
        if (BeatItemView* v = self.Get()) {
            v->SetIsUnlock(true);
            v->UpdateUI();
        }
    };
    if (Bridge* b = Bridge::Instance()) b->ShowRewardedAd(unlock);
}

}  // namespace VamboMusicBeat
