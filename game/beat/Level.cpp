/*
 * Carries a sound item from the tray to a singer slot and keeps the level's loops in step. Update
 * picks up an unlocked item that is not yet enabled, moves it with the pointer and leaves the
 * release to Drop, which fills an empty slot and then starts or refreshes the loops. GamePlay owns
 * the cycle: StartLoops and StopLoops go to it, and it calls PlayAllEnableSound back at new
 * cycles. Start hands the items' audio sources to SoundManager, through which GamePlay plays and
 * stops them.
 */
#include "game/beat/Level.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "game/beat/AlertShowAdsPopup.h"
#include "game/beat/BeatItemGameplay.h"
#include "game/beat/BeatItemView.h"
#include "game/beat/GamePlay.h"
#include "game/beat/InputManager.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/SoundManager.h"
#include "game/meta/Vibration.h"
#include "game/menu/NoInternetPopup.h"
#include "game/screens/UIController.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(Level, "VamboMusicBeat.Level")

void Level::Reflect(eng::TypeBuilder<Level>& t) {
    t.Field("title", &Level::title)
        .Field("musicKey", &Level::musicKey)
        .Field("tempo", &Level::tempo)
        .Field("_inputManager", &Level::_inputManager)
        .Field("_beatItemViews", &Level::_beatItemViews)
        .Field("_beatItemGameplays", &Level::_beatItemGameplays)
        .Field("CurrentAloneItem", &Level::CurrentAloneItem);
}

// Builds a fresh list on each call and leaves out refs that no longer resolve, so callers need no
// null check.
std::vector<BeatItemView*> Level::BeatItemViews() const {
    std::vector<BeatItemView*> out;
    for (const auto& r : _beatItemViews)
        if (BeatItemView* v = r.Get()) out.push_back(v);
    return out;
}

std::vector<BeatItemGameplay*> Level::BeatItemGameplays() const {
    std::vector<BeatItemGameplay*> out;
    for (const auto& r : _beatItemGameplays)
        if (BeatItemGameplay* s = r.Get()) out.push_back(s);
    return out;
}

BeatItemGameplay* Level::SlotOf(const BeatItemView* view) const {
    // An emptied slot holds a null ref, so without this a null view would match the first such
    // slot.
    if (!view) return nullptr;
    for (BeatItemGameplay* s : BeatItemGameplays())
        if (s->BeatItemView.Get() == view) return s;
    return nullptr;
}

int Level::CountPlaced() const {
    int n = 0;
    for (BeatItemGameplay* s : BeatItemGameplays()) n += !s->IsEmpty();
    return n;
}

void Level::Start() {
    std::vector<eng::AudioSource*> sources;
    for (BeatItemView* v : BeatItemViews()) {
        v->SetOwnerLevel(this);
        if (eng::AudioSource* src = v->BeatData.audioSource.Get()) {
            src->SetVolume(0);
            sources.push_back(src);
        }
        v->BeatData.ResetVolume();
        v->UpdateUI();
    }
    for (BeatItemGameplay* s : BeatItemGameplays()) {
        s->SetOwnerLevel(this);
        s->UpdateUI();
    }
    if (SoundManager* sm = SoundManager::Existing()) sm->AssignLevelAudioSources(sources);
}

// Muted neighbours do not count: if slot 1 holds a muted item and slot 2 gets a new one, slot 2 is
// still first, and Drop starts the loops again.
bool Level::IsFirstTrack(const BeatItemGameplay* beatGameplay) const {
    for (BeatItemGameplay* s : BeatItemGameplays()) {
        if (s == beatGameplay) continue;
        BeatItemView* v = s->BeatItemView.Get();
        if (v && v->IsEnable() && !v->IsMuted()) return false;
    }
    return true;
}

void Level::PlayAllEnableSound() {
    const uint64_t boundary = GamePlay::Instance ? GamePlay::Instance->NextBoundary() : 0;
    for (BeatItemView* v : BeatItemViews()) v->CheckSound(boundary);
}

// Works as a solo switch. With A, B and C enabled, a call for A mutes B and C, a call for B then
// moves the solo to B, and a second call for B unmutes all three and ends it.
void Level::PlayAlone(BeatItemView* view) {
    if (!view) return;
    if (CurrentAloneItem.Get() != view) {
        for (BeatItemView* v : BeatItemViews())
            if (v != view && v->IsEnable()) v->Mute();
        CurrentAloneItem = view;
        view->UnMute();
    } else {
        // Read before UnMute changes it. If the solo item had itself been muted, the call only
        // brings it back and the solo stays.
        const bool wasMuted = view->IsMuted();
        view->UnMute();
        if (!wasMuted) {
            for (BeatItemView* v : BeatItemViews())
                if (v->IsEnable()) v->UnMute();
            CurrentAloneItem = nullptr;
        }
    }
    for (BeatItemGameplay* s : BeatItemGameplays())
        if (!s->IsEmpty()) s->UpdateUIPlayAlone();
}

// Items are disabled first, then the slots let go of them, then the cycle stops. Clearing the ref
// empties the slot only; the item stays in the tray list.
void Level::DisableAllSound() {
    for (BeatItemView* v : BeatItemViews())
        if (v->IsEnable()) v->Disable();
    for (BeatItemGameplay* s : BeatItemGameplays())
        if (!s->IsEmpty()) {
            s->BeatItemView = nullptr;
            s->UpdateUI();
        }
    StopLoops();
}

void Level::MuteAllSound() {
    for (BeatItemView* v : BeatItemViews())
        if (eng::AudioSource* src = v->BeatData.audioSource.Get()) src->SetMute(true);
}

void Level::UnMuteAllSound() {
    for (BeatItemView* v : BeatItemViews())
        if (eng::AudioSource* src = v->BeatData.audioSource.Get()) src->SetMute(false);
}

void Level::SwapItem() {
    for (BeatItemView* v : BeatItemViews()) v->SwapItem();
}

void Level::StartLoops() {
    if (GamePlay::Instance) GamePlay::Instance->RunReload();
}

void Level::StopLoops() {
    if (GamePlay::Instance) GamePlay::Instance->StopReload();
    for (BeatItemView* v : BeatItemViews()) v->BeatData.ResetVolume();
}

void Level::PopVibration() {
    if (SectionSettings::VibrateEnable()) Vibration::VibratePop();
}

bool Level::PopupBlocksInput() const {
    if (AlertShowAdsPopup::Instance && AlertShowAdsPopup::Instance->IsOpen()) return true;
    UIController* ui = UIController::Instance;
    NoInternetPopup* offline = ui ? ui->noInternetPopup.Get() : nullptr;
    return offline && offline->IsOpen();
}

void Level::Update() {
    InputManager* input = _inputManager.Get();
    if (eng::Input::GetMouseButtonDown(0) && !_isMousePressed) {
        // Only a new press is stopped here; a drag under way goes on until it is released or
        // MouseUpWhenShowPopup ends it.
        if (PopupBlocksInput()) return;
        _beatItemView = input ? input->GetTouchObject<BeatItemView>() : nullptr;
        BeatItemView* v = _beatItemView.Get();
        if (v && v->IsUnlock() && !v->IsEnable()) _isMousePressed = true;
        return;
    }
    if (!_isMousePressed) return;
    BeatItemView* v = _beatItemView.Get();
    if (!v) {
        _isMousePressed = false;
        return;
    }
    if (eng::Input::GetMouseButton(0) && !eng::Input::GetMouseButtonUp(0)) {
        eng::Vec3 p = input ? input->MousePosToWorld() : eng::Vec3{};
        v->MoveTo(p);
        return;
    }
    Drop(true);
}

void Level::Drop(bool vibrate) {
    BeatItemView* v = _beatItemView.Get();
    if (!_isMousePressed || !v) {
        _isMousePressed = false;
        return;
    }
    InputManager* input = _inputManager.Get();
    BeatItemGameplay* slot = input ? input->GetTouchObject<BeatItemGameplay>() : nullptr;
    if (slot && slot->IsEmpty()) {
        // The item is enabled and in its slot before the loops are touched, so the refresh finds
        // it placed. StartLoops gets its own refresh through RunReload, hence the else.
        v->Enable();
        slot->Enable(v);
        if (vibrate) PopVibration();
        if (IsFirstTrack(slot)) StartLoops();
        // The loops already run: the new item comes in at the next boundary.
        else PlayAllEnableSound();
    }
    // The move back may end after the item or the level is gone, so the callback holds Refs. It
    // also follows a refused drop: with the slot taken, or none under the pointer, the item just
    // goes home.
    eng::Ref<BeatItemView> item(v);
    eng::Ref<Level> self(this);
    v->MoveToOriginal([item, self] {
        if (BeatItemView* i = item.Get()) {
            i->UpdateUI();
            i->SetCanvasSortingOrder(0);
        }
        if (Level* l = self.Get()) l->_isMousePressed = false;
    });
}

// Ends a drag as a release would but without the vibration; the item can still land in an empty
// slot under the pointer.
void Level::MouseUpWhenShowPopup() {
    if (_isMousePressed) Drop(false);
}

}  // namespace VamboMusicBeat
