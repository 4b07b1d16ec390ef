/*
 * Runs a win from the popup's opening to whatever the player chooses next. OnOpen resets the
 * state, records the level and zooms the camera, and RevealButtons then brings the buttons in. A
 * click handler claims the exit with leaving_ and does its work in a callback handed to the screen
 * fade, mostly ending in OnClose, which restores the camera. Fades, tweens and adverts finish
 * later, so callbacks acting on the popup carry the generation_ of their opening and check it with
 * Current; opening and closing both raise that number, which turns older callbacks away.
 */
#include "game/results/WinPopup.h"
#include "game/meta/Wallet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/SectionSettings.h"
#include "game/meta/SoundManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/Level.h"
#include "game/puzzle/LevelFrame.h"
#include "game/puzzle/PlayerController.h"
#include "game/results/WinAdvertLayout.h"
#include "game/services/Bridge.h"
#include "game/widgets/NativeAdHolder.h"
#include "game/coins/CoinContainer.h"
#include "game/results/RateController.h"
#include "game/results/RatePopup.h"
#include "game/shop/OptimalChoicePopup.h"
#include "game/screens/UIController.h"
#include "game/shop/UnlockRandomItem.h"

GLOAM_DEFINE_COMPONENT(WinPopup)

void WinPopup::Reflect(eng::TypeBuilder<WinPopup>& t) {
    t.Field("container", &WinPopup::container)
        .Field("getItButton", &WinPopup::getItButton)
        .Field("nextButton", &WinPopup::nextButton)
        .Field("VamboButton", &WinPopup::VamboButton)
        .Field("_unlockRandomItem", &WinPopup::_unlockRandomItem)
        .Field("crossAds", &WinPopup::crossAds)
        .Field("nativeAd", &WinPopup::nativeAd)
        .Field("rewardText", &WinPopup::rewardText)
        .Field("layout", &WinPopup::layout);
}

namespace {
UIController* Ui() { return UIController::Instance; }
Bridge* Services() { return Bridge::Instance(); }
bool Contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// The running tween is killed first, otherwise it would go on writing its own scale over the one
// set here.
void ScaleNow(const eng::Ref<eng::Node>& n, float s) {
    if (eng::Node* node = n.Get()) {
        eng::TweenManager::KillTarget(node);
        node->SetLocalScale({s, s, 1});
    }
}
void SetInteractable(const eng::Ref<eng::Node>& n, bool on) {
    if (eng::Node* node = n.Get())
        if (auto* b = node->GetComponent<eng::Button>()) b->interactable = on;
}
}  // namespace

void WinPopup::OnOpen() {
    if (Bridge* b = Services()) b->SetIsMenuOrWinActive(true);
    // Activated before anything else checks the generation: Current also asks IsOpen, so on an
    // inactive node RevealButtons would return at once.
    node()->SetActive(true);
    const int gen = ++generation_;
    leaving_ = paid_ = getItAsked_ = revealed_ = false;
    UIController* ui = Ui();
    // The counter shows here, so the payouts are seen arriving.
    if (ui)
        if (auto* c = ui->coinContainer.Get()) c->Show();
    ScaleNow(getItButton, 0);
    ScaleNow(nextButton, 0);
    ScaleNow(VamboButton, 0);
    SetInteractable(getItButton, true);
    // Decided from the progress level, not from wonLevel_. When it is true, OnClickNextLevel goes
    // to the level list instead of a next level.
    checkoutSelect = GameController::currentLevelID == SectionSettings::TotalLevel();
    if (auto* offer = _unlockRandomItem.Get()) offer->TryGetRandomItem();

    // The level actually played: an advert level counts as itself, not as the progress.
    wonLevel_ = GameController::IsPlayAdsLevel ? GameController::currentAdsLevelId : GameController::currentLevelID;
    // Read before AddLevelPass records this win; read afterwards, a first win could pass for a
    // replay and lose its payout and its get-it button.
    levelIsPass = Contains(Wallet::LevelList(Wallet::Levels::Passed), wonLevel_);
    GameController* gc = GameController::Instance;
    if (gc) gc->AddLevelPass(wonLevel_);
    if (auto* t = rewardText.Get()) {
        t->text = levelIsPass ? "+0" : "+" + std::to_string(kNextCoins);
        // Nothing to promise on a replay: the tag goes with its "+0".
        if (eng::Node* tag = t->node()->Parent()) tag->SetActive(!levelIsPass);
    }
    // Beside the get-it button on a first win, alone in the middle otherwise.
    if (eng::Node* n = nextButton.Get())
        if (auto* rt = n->GetComponent<eng::RectTransform>()) {
            // The side position is remembered once, because a replay writes 0 into the same field
            // and a later first win would otherwise read that 0 back.
            if (!nextSideKnown_) {
                nextSideKnown_ = true;
                nextSideX_ = rt->anchoredPosition.x;
            }
            rt->anchoredPosition.x = levelIsPass ? 0 : nextSideX_;
        }

    if (auto* group = container.Get()) {
        eng::Ref<eng::CanvasGroup> g(group);
        group->alpha = 0;
        // The tween is targeted at the popup's node, the handle LateUpdate uses to stop this fade
        // when another popup comes up.
        eng::Tweens::Value(0, 1, 0.5f, [g](float a) {
            if (auto* cg = g.Get()) cg->alpha = a;
        }).SetTarget(node());
    }
    RateController::OnLevelWon(wonLevel_, !levelIsPass);

    // Zoom onto the finish: the level scaled 1.2 about its origin, and the camera moved
    // so the celebrating character lands in the middle of the band the popup keeps for
    // it, clear of the cards and the adverts. The buttons come in after.
    eng::Ref<WinPopup> self(this);
    Level* level = gc ? gc->currentLevel() : nullptr;
    eng::Camera* cam = eng::Camera::main();
    aimed_ = false;
    // The band must be in place before AimedCamera reads its screen bounds a few lines below.
    if (WinAdvertLayout* l = layout.Get()) l->Apply();
    if (level && cam && level->targetPos.Get()) {
        eng::Node* camNode = cam->node();
        cameraBefore_ = camNode->Position();
        zoomed_ = true;
        // The aim is where the figure will be after the zoom, not where it is now: a centre at (2,
        // 5) becomes (2.4, 6).
        aim_ = FigureCentre(*level) * kZoom;
        // Starts as the aim itself, so without a band the camera simply centres on the character.
        // AimedCamera overwrites it on success, including z, which is why the zoomed z is set
        // after the call: -10 becomes -12.
        eng::Vec3 to{aim_.x, aim_.y, 0};
        AimedCamera(to);
        to.z = cameraBefore_.z * kZoom;
        // LateUpdate may correct the camera only from here on; earlier it would pull against this
        // move.
        eng::Tweens::Move(camNode, to, kZoomSeconds).OnComplete([self, gen] {
            if (auto* w = self.Get(); w && w->Current(gen)) w->aimed_ = true;
        });
        eng::Tweens::Scale(level->node(), kZoom, kZoomSeconds).OnComplete([self, gen] {
            if (auto* w = self.Get()) w->RevealButtons(gen);
        });
    } else {
        // With no level, camera or target there is no zoom to wait for, so the buttons start
        // coming in at once.
        RevealButtons(gen);
    }
    eng::Tweens::DelayedCall(0.1f, [self, gen] {
        WinPopup* w = self.Get();
        if (!w || !w->Current(gen)) return;
        if (Bridge* b = Services()) b->ShowCrossAds(w->crossAds.Get() ? w->crossAds.Get() : w->node(), 1, 0);
    });
    eng::Tweens::DelayedCall(1.0f, [self, gen] {
        WinPopup* w = self.Get();
        if (!w || !w->Current(gen)) return;
        const int lv = GameController::currentLevelID;
        // True for levels 7, 13, 19 and so on: the first number above 5 that leaves no remainder
        // is 7, since (7 - 1) % 6 is 0.
        if (lv > 5 && !SectionSettings::IsBonus() && (lv - 1) % 6 == 0)
            if (auto* u = Ui()) u->OpenOptimalChoicePopup();
    }, true);
    NativeAdHolder::Fetch(nativeAd);
    if (Bridge* b = Services()) b->ShowMRecAd();
}

bool WinPopup::OtherPopupUp() {
    UIController* ui = Ui();
    if (!ui) return false;
    if (auto* o = ui->optimalChoicePopup.Get(); o && o->IsShowing()) return true;
    if (RateController* rc = RateController::Instance())
        if (auto* r = rc->ratePopup.Get(); r && r->IsOpen()) return true;
    return false;
}

// Prefers the middle of what is drawn for the player; without a player or a drawn box it falls
// back to the target's position, then to the origin. The depth is flattened to 0 in each case.
eng::Vec3 WinPopup::FigureCentre(Level& level) {
    eng::Rect box;
    if (PlayerController* p = level.player.Get(); p && LevelFrame::DrawnBox(p->node(), false, box)) {
        const eng::Vec2 c = box.Center();
        return {c.x, c.y, 0};
    }
    const eng::Vec3 t = level.targetPos.Get() ? level.targetPos->Position() : eng::Vec3{0, 0, 0};
    return {t.x, t.y, 0};
}

// Projects aim_ and a point one unit further along x and y to learn how many pixels a world unit
// covers, then turns the pixel distance to the band's centre into a camera shift. At 100 pixels
// per unit, an aim at screen x 540 and a band centre at 340 move the camera by +2, which slides
// the character left into the band.
bool WinPopup::AimedCamera(eng::Vec3& out) const {
    WinAdvertLayout* l = layout.Get();
    eng::RectTransform* band = l ? l->figureBand.Get() : nullptr;
    eng::Camera* cam = eng::Camera::main();
    if (!band || !cam) return false;
    const eng::Vec3 here = cam->node()->Position();
    const eng::Vec3 s = cam->WorldToScreenPoint(aim_);
    const eng::Vec3 s1 = cam->WorldToScreenPoint({aim_.x + 1, aim_.y + 1, aim_.z});
    const float px = s1.x - s.x, py = s1.y - s.y;
    // Written as a negated comparison so that NaN is refused along with zero and negative scales,
    // before either is used as a divisor.
    if (!(px > 0) || !(py > 0)) return false;
    const eng::Vec2 want = band->ScreenBounds().Center();
    out = {here.x + (s.x - want.x) / px, here.y + (s.y - want.y) / py, here.z};
    return true;
}

void WinPopup::LateUpdate() {
    // A resized window moves the band (and may reframe the camera): the character follows.
    if (aimed_ && zoomed_ && IsOpen())
        if (eng::Camera* cam = eng::Camera::main()) {
            eng::Vec3 to;
            if (AimedCamera(to)) {
                const eng::Vec3 at = cam->node()->Position();
                // The small tolerance keeps rounding in the projection from moving the camera
                // again when nothing has changed.
                if (std::abs(to.x - at.x) > 1e-4f || std::abs(to.y - at.y) > 1e-4f) cam->node()->SetPosition(to);
            }
        }
    const bool other = IsOpen() && OtherPopupUp();
    // The group is touched only when the state flips, so the opening fade can run undisturbed
    // through the frames between.
    if (other == aside_) return;
    aside_ = other;
    if (eng::CanvasGroup* g = container.Get()) {
        // The fade-in of the opening may still run: it is overruled while aside.
        if (aside_) eng::TweenManager::KillTarget(node());
        g->alpha = aside_ ? 0.0f : 1.0f;
        g->interactable = !aside_;
        g->blocksRaycasts = !aside_;
    }
}

void WinPopup::RevealButtons(int gen) {
    if (!Current(gen)) return;
    eng::Ref<WinPopup> self(this);
    auto next = [self, gen] {
        WinPopup* w = self.Get();
        if (!w || !w->Current(gen)) return;
        if (eng::Node* n = w->nextButton.Get())
            eng::Tweens::Scale(n, 1.0f, kRevealSeconds).SetUpdate(true).SetTarget(n).OnComplete([self, gen] {
                if (auto* p = self.Get(); p && p->Current(gen)) p->revealed_ = true;
            });
    };
    auto afterBeat = [self, gen, next] {
        WinPopup* w = self.Get();
        if (!w || !w->Current(gen)) return;
        eng::Node* getIt = w->getItButton.Get();
        if (w->levelIsPass || !getIt) {
            if (getIt) getIt->SetActive(false);
            next();
            return;
        }
        // An earlier replay may have switched this node off, so a first win has to switch it on
        // again.
        getIt->SetActive(true);
        eng::Tweens::Scale(getIt, 1.0f, kRevealSeconds).SetUpdate(true).SetTarget(getIt).OnComplete(next);
    };
    if (eng::Node* beat = VamboButton.Get())
        eng::Tweens::Scale(beat, 1.0f, kRevealSeconds).SetUpdate(true).SetTarget(beat).OnComplete(afterBeat);
    else
        afterBeat();
}

void WinPopup::OnClose() {
    if (Bridge* b = Services()) {
        b->SetIsMenuOrWinActive(false);
        b->HideMRecAd();
    }
    // Cuts off what is still pending from this opening: button chain, delayed calls, fades. A
    // callback that closes the popup itself must therefore make its Current check before calling
    // OnClose.
    ++generation_;
    if (auto* group = container.Get()) group->alpha = 0;
    ScaleNow(getItButton, 0);
    ScaleNow(nextButton, 0);
    ScaleNow(VamboButton, 0);
    HideCrossAds();
    if (UIController* ui = Ui())
        if (auto* c = ui->coinContainer.Get()) c->Hide();
    // The camera goes back to where the zoom found it (a new level places it anyway;
    // the menus behind a cleared level need it there).
    aimed_ = false;
    // cameraBefore_ belongs to this opening only if a zoom was started; otherwise it holds an
    // older or default position and must not be applied.
    if (zoomed_) {
        zoomed_ = false;
        if (eng::Camera* cam = eng::Camera::main()) {
            // A close during the zoom would otherwise leave the move tween running, and it would
            // carry the camera away again.
            eng::TweenManager::KillTarget(cam->node());
            cam->node()->SetPosition(cameraBefore_);
        }
    }
    node()->SetActive(false);
}

void WinPopup::HideCrossAds() {
    if (auto* slot = crossAds.Get()) slot->SetActive(false);
}

// Either of two reasons is enough. The coin one needs 500 earned once FirstOpenRoom is set, before
// that 200 on the get-it path or 250 on the next-level path, so 220 coins suggest the room after
// get-it but not after next. It also needs a room still to unlock; the level one ignores coins and
// unlocks.
bool WinPopup::RoomSuggestionApplies(bool getItPath, bool* atLevel30) {
    const bool first = SectionSettings::FirstOpenRoom();
    const int threshold = first ? 500 : (getItPath ? 200 : 250);
    const bool lv30 = SectionSettings::BiggestPlayLevel() == 31 && !SectionSettings::OpenRoomAtLV30();
    if (atLevel30) *atLevel30 = lv30;
    GameController* gc = GameController::Instance;
    UIController* ui = Ui();
    const bool coins = gc && gc->TotalCoinEarned() >= threshold && !(ui && ui->IsRoomUnlockAll());
    return lv30 || coins;
}

// Returns true when the suggestion has taken over the way onward; the caller must then not call
// NextLevel itself, because onLeft does. The flags and the coin count are updated before the room
// opens, so the level-30 reason cannot apply twice and the coin reason starts counting from zero.
bool WinPopup::TrySuggestRoom(bool getItPath) {
    bool lv30 = false;
    if (!RoomSuggestionApplies(getItPath, &lv30)) return false;
    if (lv30) SectionSettings::SetOpenRoomAtLV30(true);
    if (auto* gc = GameController::Instance) gc->SetTotalCoinEarned(0);
    SectionSettings::SetFirstOpenRoom(true);
    // The room takes the next level's place: leaving it goes straight on to that level.
    // The win's coins are already paid (paid_), so nothing is paid again on the way.
    eng::Ref<WinPopup> self(this);
    const int gen = generation_;
    // The popup is not closed here: onLeft goes on to the next level only if the same opening is
    // still current when the player leaves the room.
    auto onLeft = [self, gen] {
        WinPopup* w = self.Get();
        if (w && w->Current(gen) && w->IsOpen()) w->NextLevel();
    };
    if (auto* ui = Ui()) ui->SuggestRoom(lv30 ? kRoomAtLevel30Line : kRoomSuggestionLine, onLeft);
    else onLeft();
    if (Bridge* b = Services()) b->HideMRecAd();
    return true;
}

void WinPopup::OnClickNextLevel() {
    UIController* ui = Ui();
    if (leaving_ || !IsOpen() || (ui && ui->IsFlyingCoin())) return;
    leaving_ = true;
    // Paid at the tap, before the fade. Setting paid_ also stops a get-it advert that finishes
    // during the fade from paying on top while this win is still open.
    if (!levelIsPass && !paid_) {
        paid_ = true;
        if (auto* sm = SoundManager::Existing()) sm->PlayAudioClip(sm->coinCollect);
        if (ui) ui->OnCoinChanged(kNextCoins, true);
    }
    eng::Ref<WinPopup> self(this);
    const int gen = generation_;
    auto under = [self, gen] {
        WinPopup* w = self.Get();
        if (!w || !w->Current(gen)) return;
        // The last level is tested first, so it leads to the level list even when a room
        // suggestion would apply.
        if (w->checkoutSelect) {
            if (auto* u = Ui()) u->ShowLevel();
            w->HideCrossAds();
            if (w->IsOpen()) w->OnClose();
            if (Bridge* b = Services()) b->ShowInterstitialAd(false);
        } else if (w->TrySuggestRoom(false)) {
            if (Bridge* b = Services()) b->ShowInterstitialAd(true);
        } else {
            w->NextLevel();
            if (Bridge* b = Services()) b->ShowInterstitialAd(false);
        }
    };
    if (ui) ui->StartFadeScreen(under);
    else under();
}

// Unlike the next button, this one pays its 50 coins on replays too, as neither levelIsPass nor
// paid_ is consulted. The payout, music and interstitial are requested outside the fade callback;
// only the switch to the level list waits for it.
void WinPopup::OnClickSelectLevel() {
    UIController* ui = Ui();
    if (leaving_ || !IsOpen() || (ui && ui->IsFlyingCoin())) return;
    leaving_ = true;
    if (auto* gc = GameController::Instance) gc->ChangeState(GameState::Normal);
    if (ui) ui->OnCoinChanged(kSelectLevelCoins, true);
    eng::Ref<WinPopup> self(this);
    const int gen = generation_;
    auto under = [self, gen] {
        WinPopup* w = self.Get();
        if (!w || !w->Current(gen)) return;
        if (auto* u = Ui()) u->ShowLevel();
        if (w->IsOpen()) w->OnClose();
    };
    if (ui) ui->StartFadeScreen(under);
    else under();
    if (auto* sm = SoundManager::Existing()) sm->PlayBackgroundSound(sm->listMusicSelectLevel, true);
    HideCrossAds();
    if (Bridge* b = Services()) b->ShowInterstitialAd(false);
}

void WinPopup::OnClickReplayLevel() {
    UIController* ui = Ui();
    if (leaving_ || !IsOpen() || (ui && ui->IsFlyingCoin())) return;
    leaving_ = true;
    eng::Ref<WinPopup> self(this);
    const int gen = generation_;
    auto under = [self, gen] {
        WinPopup* w = self.Get();
        if (!w || !w->Current(gen)) return;
        w->HideCrossAds();
        if (auto* gc = GameController::Instance) gc->OnReplay();
        w->OnClose();
    };
    if (ui) ui->StartFadeScreen(under);
    else under();
    if (Bridge* b = Services()) b->ShowInterstitialAd(false);
}

// Leaves leaving_ alone, so the win's buttons still work when the player comes back from the room;
// IsFading is what refuses a second tap during the transition. Resetting the earned coins restarts
// the count towards the next coin suggestion.
void WinPopup::OnClickedButtonRoom() {
    UIController* ui = Ui();
    if (leaving_ || !IsOpen() || (ui && (ui->IsFlyingCoin() || ui->IsFading()))) return;
    if (auto* gc = GameController::Instance) gc->SetTotalCoinEarned(0);
    auto under = [] {
        if (auto* u = Ui()) u->OpenRoomPopup(true);
        if (Bridge* b = Services()) b->HideMRecAd();
    };
    if (ui) ui->StartFadeScreen(under);
    else under();
    if (Bridge* b = Services()) b->ShowInterstitialAd(false);
}

// Only asks for the advert; the payout is left to PayGetIt. leaving_ stays false meanwhile, so the
// other buttons can still be used if no reward comes.
void WinPopup::OnClickGetIt() {
    UIController* ui = Ui();
    if (leaving_ || paid_ || getItAsked_ || levelIsPass || !IsOpen() || (ui && ui->IsFlyingCoin())) return;
    // Taken at the tap: one advert, one payout.
    getItAsked_ = true;
    SetInteractable(getItButton, false);
    eng::Ref<WinPopup> self(this);
    const int gen = generation_;
    if (Bridge* b = Services()) b->ShowRewardedAd([self, gen] {
        if (auto* w = self.Get()) w->PayGetIt(gen);
    });
    // No word comes back from an advert that did not pay: give the button back soon,
    // unless it paid in the meantime.
    eng::Tweens::DelayedCall(kGetItRetrySeconds, [self, gen] {
        WinPopup* w = self.Get();
        if (!w || !w->Current(gen) || w->paid_) return;
        w->getItAsked_ = false;
        SetInteractable(w->getItButton, true);
    }, true);
}

void WinPopup::PayGetIt(int gen) {
    UIController* ui = Ui();
    if (!Current(gen) || paid_ || leaving_) {
        // The advert was watched after this win had moved on: the coins are still owed.
        if (ui && !(Current(gen) && paid_)) ui->OnCoinChanged(kGetItCoins, true);
        return;
    }
    paid_ = true;
    // From here the popup leads on by itself: no other button may leave under the fly.
    leaving_ = true;
    SetInteractable(getItButton, false);
    eng::Ref<WinPopup> self(this);
    // Runs after the coin fly, or at once without a UI, and starts the fade under which the room
    // or the next level follows.
    auto done = [self, gen] {
        WinPopup* w = self.Get();
        if (!w || !w->Current(gen)) return;
        auto under = [self, gen] {
            WinPopup* p = self.Get();
            if (!p || !p->Current(gen)) return;
            if (!p->TrySuggestRoom(true)) p->NextLevel();
        };
        if (auto* u = Ui()) u->StartFadeScreen(under);
        else under();
    };
    // The coins fly from the button, or from the popup itself when there is no button.
    eng::Vec3 from = getItButton.Get() ? getItButton->Position() : node()->Position();
    if (ui) ui->StartFlyViewCoin(from, kGetItCoins, done);
    else done();
}

// The level to return to is settled at the tap, while the coins are paid only inside the fade
// callback, so a popup closed before then pays nothing here.
void WinPopup::OnPlayVambo() {
    UIController* ui = Ui();
    if (leaving_ || !IsOpen() || (ui && ui->IsFlyingCoin())) return;
    leaving_ = true;
    GameController* gc = GameController::Instance;
    // The next level follows the progression's own rule: after an advert or special
    // level play goes back to the current numbered level, after 120 to a random 30-39.
    if (GameController::IsPlaySpecialLevel || GameController::IsPlayAdsLevel) {
        GameController::IsPlaySpecialLevel = false;
        GameController::IsPlayAdsLevel = false;
    } else if (GameController::currentLevelID < SectionSettings::TotalLevel()) {
        if (gc) gc->ChangeLevel(GameController::currentLevelID + 1);
    } else {
        GameController::currentLevelID = eng::Random::Range(30, 39);
    }
    eng::Ref<WinPopup> self(this);
    const int gen = generation_;
    auto under = [self, gen] {
        WinPopup* w = self.Get();
        if (!w || !w->Current(gen)) return;
        if (auto* u = Ui()) u->OnCoinChanged(kBeatModeCoins, true);
        w->OnClose();
        // The puzzle waits under the beat list on the level it chose, for the way back.
        if (auto* c = GameController::Instance) c->OnReplay();
        if (auto* u = Ui()) u->OpenBeatModeList();
    };
    if (ui) ui->StartFadeScreen(under);
    else under();
}

// Shared end of the next-level and get-it paths, with or without a room in between. The IsOpen
// check avoids a second OnClose should the popup already be closed by the time PlayNextAfterWin
// returns.
void WinPopup::NextLevel() {
    HideCrossAds();
    if (auto* gc = GameController::Instance) {
        gc->PlayNextAfterWin();
    }
    if (IsOpen()) OnClose();
}
