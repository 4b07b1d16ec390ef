/*
 * Runs the beat mode's in-level screen and its loop cycle. RunReload starts the level's loops and
 * the cycle count, Update works out the cycle from Position, and when a new cycle begins the Level
 * is asked to refresh its sounds. Position measures the mixer's clock against the loop group's
 * start, and falls back to summed frame time when there is no valid group. Closing the screen and
 * going back to the list both end the cycle through StopReload.
 */
#include "game/beat/GamePlay.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "game/beat/AlertShowAdsPopup.h"
#include "game/beat/GameController.h"
#include "game/beat/Level.h"
#include "game/beat/ListLevel.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/SoundManager.h"
#include "game/services/Bridge.h"
#include "game/screens/UIController.h"

namespace VamboMusicBeat {

GLOAM_DEFINE_COMPONENT_AS(GamePlay, "VamboMusicBeat.GamePlay")

namespace {
eng::Mixer* ActiveMixer() {
    eng::AudioSystem* a = eng::AudioSystem::Current();
    return a ? &a->GetMixer() : nullptr;
}
// Without a SoundManager this is a default group, so callers test it with GroupValid before use.
eng::LoopGroup LoopGroup() {
    SoundManager* sm = SoundManager::Existing();
    return sm ? sm->LevelLoopGroup() : eng::LoopGroup{};
}
Level* CurrentLevel() { return GameController::Instance ? GameController::Instance->CurrentLevel.Get() : nullptr; }
}  // namespace

void GamePlay::Reflect(eng::TypeBuilder<GamePlay>& t) {
    t.Field("_reloadImage", &GamePlay::_reloadImage)
        .Field("_countdownShowAds", &GamePlay::_countdownShowAds)
        .Field("titleText", &GamePlay::titleText);
}

void GamePlay::Awake() { Instance = this; }

void GamePlay::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GamePlay::OnOpen() {
    if (GameController* gc = GameController::Instance) gc->ChangeState(GameState::GamePlay);
    node()->SetActive(true);
    isOpen_ = true;
    _countdownShowAds = 0;
    if (SoundManager* sm = SoundManager::Existing()) sm->StopBackgroundSound();
    if (Bridge* b = Bridge::Instance()) b->ShowCollabsibleBannerAd();
}

void GamePlay::OnClose() {
    isOpen_ = false;
    if (GameController* gc = GameController::Instance) gc->ChangeState(GameState::UI);
    StopReload();
    node()->SetActive(false);
}

double GamePlay::Position() const {
    eng::Mixer* m = ActiveMixer();
    eng::LoopGroup g = LoopGroup();
    if (!m || !m->GroupValid(g)) return fallbackTime_;
    // Both values become doubles before the subtraction, so loops due to start a little later give
    // a negative position, which the ring and the cycle count treat as 0.
    return (static_cast<double>(m->Clock()) - static_cast<double>(m->GroupStart(g))) / eng::Mixer::kSampleRate;
}

float GamePlay::RingFill() const {
    if (!reloading_) return 0;
    double p = Position();
    if (p < 0) return 0;
    // At 9 s the remainder is 1 s of the 4, so the ring stands at 0.25.
    return static_cast<float>(std::fmod(p, kCycleSeconds) / kCycleSeconds);
}

uint64_t GamePlay::NextBoundary() const {
    eng::Mixer* m = ActiveMixer();
    eng::LoopGroup g = LoopGroup();
    if (!reloading_ || !m || !m->GroupValid(g)) return 0;
    return m->NextBoundary(g, kCycleFrames, m->ScheduleTime());
}

void GamePlay::RunReload() {
    // Set first, because NextBoundary returns 0 while this is false. The sources must also be
    // started before PlayAllEnableSound at the end, as the boundary is worked out from their
    // group.
    reloading_ = true;
    cycles_ = 0;
    fallbackTime_ = 0;
    if (auto* ring = _reloadImage.Get()) {
        ring->SetFillAmount(0);
        ring->node()->SetActive(true);
    }
    if (SoundManager* sm = SoundManager::Existing()) sm->PlayLevelAudioSources();
    if (Level* level = CurrentLevel()) level->PlayAllEnableSound();
}

void GamePlay::StopReload() {
    reloading_ = false;
    cycles_ = 0;
    if (auto* ring = _reloadImage.Get()) {
        ring->SetFillAmount(0);
        ring->node()->SetActive(false);
    }
    if (SoundManager* sm = SoundManager::Existing()) sm->StopLevelAudioSources();
}

void GamePlay::CountDownShowAds() {
    if (SectionSettings::RemoveAds()) return;
    _countdownShowAds += eng::Time::deltaTime();
    Bridge* b = Bridge::Instance();
    // If the time is up but no advert is ready, the timer keeps its value and the alert comes on
    // the first frame that one is.
    if (b && _countdownShowAds >= b->GetAdDuration() && b->IsInterstitialAdReady()) {
        _countdownShowAds = 0;
        if (AlertShowAdsPopup* alert = AlertShowAdsPopup::Instance) alert->OnOpen();
    }
}

void GamePlay::OnClickBack() {
    // The fade may run the callback later, so it holds a Ref and does nothing if the screen is
    // gone by then.
    eng::Ref<GamePlay> self(this);
    auto back = [self] {
        GamePlay* g = self.Get();
        if (!g) return;
        // The loops stop before their level goes, so no source is left playing a clip
        // of a destroyed level.
        g->StopReload();
        if (GameController* gc = GameController::Instance) gc->DestroyLevel();
        if (ListLevel* list = ListLevel::Instance) list->OnOpen();
        g->OnClose();
    };
    if (UIController* ui = UIController::Instance) ui->StartFadeScreen(back);
    else back();
    if (Bridge* b = Bridge::Instance()) b->ShowInterstitialAd(true);
}

void GamePlay::OnDisableAllButtonClick() {
    GameController* gc = GameController::Instance;
    if (!gc || gc->IsState(GameState::UI)) return;
    if (Bridge* b = Bridge::Instance()) b->ShowInterstitialAd(true);
    if (Level* level = CurrentLevel()) level->DisableAllSound();
}

void GamePlay::OnClickRemoveAds() {
    if (UIController* ui = UIController::Instance) ui->PurchaseRemoveAds({});
}

void GamePlay::Update() {
    if (!isOpen_) return;
    CountDownShowAds();
    if (eng::Text* t = titleText.Get()) {
        Level* level = CurrentLevel();
        std::string line = level ? level->title + "\n" + level->musicKey + ", " + std::to_string(level->tempo) + " BPM"
                                 : std::string();
        if (t->text != line) t->text = line;
    }
    if (!reloading_) return;
    // Kept running even while the mixer gives the position, so the ring has a time to go on from
    // if the group turns invalid.
    fallbackTime_ += eng::Time::unscaledDeltaTime();
    if (auto* ring = _reloadImage.Get()) ring->SetFillAmount(RingFill());
    const double p = Position();
    // Whole cycles passed: 9 s gives 2. The count jumps straight to that number, so a frame long
    // enough to pass two boundaries refreshes the sounds once.
    const int64_t done = p < 0 ? 0 : static_cast<int64_t>(std::floor(p / kCycleSeconds));
    if (done > cycles_) {
        // Recorded even when the ring is hidden, so a boundary passed then is dropped, not caught
        // up later.
        cycles_ = done;
        // A cycle is complete: placed items join, removed ones fall silent.
        if (auto* ring = _reloadImage.Get(); !ring || ring->node()->ActiveInHierarchy())
            if (Level* level = CurrentLevel()) level->PlayAllEnableSound();
    }
}

}  // namespace VamboMusicBeat
