/*
 * Runs the prize wheel: a rewarded ad starts a spin, the section is drawn before the wheel moves,
 * and the rotation then carries the wheel to that result. StartSpin leads to Spin, and the end of
 * the rotation calls OnStopped, which shows the prize and then gives it. currentItemType and
 * ItemId hold the item behind the skin section; PrepareSections turns them and the configured
 * weights into odds, so it has to run after each change of the offer. isSpinning blocks closing
 * and a second spin, and also sets the pace of the lights and lets the pegs flick the pointer.
 */
#include "game/rewards/LuckySpin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/meta/SoundManager.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"
#include "game/widgets/BaseButton.h"
#include "game/coins/CoinContainer.h"
#include "game/menu/MainMenu.h"
#include "game/rewards/RewardPayout.h"
#include "game/screens/UIController.h"
#include "game/shop/UnlockRandomItem.h"
#include "game/rewards/WheelSections.h"

GLOAM_DEFINE_COMPONENT(LuckySpin)

void LuckySpin::Reflect(eng::TypeBuilder<LuckySpin>& t) {
    t.Field("_container", &LuckySpin::_container)
        .Field("wheel", &LuckySpin::wheel)
        .Field("buttonSpin", &LuckySpin::buttonSpin)
        .Field("spin", &LuckySpin::spin)
        .Field("spinStop", &LuckySpin::spinStop)
        .Field("Items", &LuckySpin::Items)
        .Field("icon", &LuckySpin::icon)
        .Field("rewardPanel", &LuckySpin::rewardPanel)
        .Field("spinDuration", &LuckySpin::spinDuration)
        .Field("probabilities", &LuckySpin::probabilities)
        .Field("pointer", &LuckySpin::pointer)
        .Field("lights", &LuckySpin::lights)
        .Field("rewardText", &LuckySpin::rewardText)
        .Field("message", &LuckySpin::message)
        .Field("closeButton", &LuckySpin::closeButton)
        .Field("offer", &LuckySpin::offer)
        .Field("rays", &LuckySpin::rays)
        .Field("panel", &LuckySpin::panel);
}

namespace {
bool MenuActive() {
    UIController* ui = UIController::Instance;
    MainMenu* m = ui ? ui->mainMenu.Get() : nullptr;
    return m && m->node()->ActiveInHierarchy();
}

// Starts from the current alpha and does not stop earlier fades on the same group, so callers kill
// those first. With a null group it returns without calling done.
void FadeGroup(eng::CanvasGroup* g, float to, float seconds, std::function<void()> done = {}) {
    if (!g) return;
    eng::Ref<eng::CanvasGroup> ref(g);
    eng::Tweens::Value(g->alpha, to, seconds, [ref](float a) {
        if (auto* c = ref.Get()) c->alpha = a;
    })
        .SetUpdate(true)
        .SetTarget(g->node())
        .OnComplete([done] {
            if (done) done();
        });
}

// Used for the log line and lastPrize_. Section 3 and above count as the skin, the same split
// SpinReward makes.
const char* PrizeName(int section) {
    switch (section) {
        case 0: return "hint";
        case 1: return "coins";
        case 2: return "power-up";
        default: return "skin";
    }
}
}  // namespace

// Gives the wheel its skin picture and its odds before it is first opened.
void LuckySpin::Start() { TryGetRandomItem(); }

void LuckySpin::OnOpen() {
    if (eng::CanvasGroup* g = _container.Get()) {
        eng::TweenManager::KillTarget(g->node());
        FadeGroup(g, 1, 0.5f);
    }
    // Clears what an earlier prize may have left on show, so the window opens without an old icon
    // or reward panel.
    if (eng::Image* i = icon.Get()) i->node()->SetLocalScale({0, 0, 1});
    if (eng::CanvasGroup* r = rewardPanel.Get()) {
        r->alpha = 0;
        r->node()->SetActive(false);
    }
    node()->SetActive(true);
    isSpinning = false;
    if (eng::Node* p = panel.Get()) {
        p->SetLocalScale({0.6f, 0.6f, 1});
        eng::Tweens::Scale(p, eng::Vec3{1, 1, 1}, 0.45f).SetEase(eng::Ease::OutBack).SetUpdate(true).SetTarget(p);
    }
    // Something may have been bought or won since the last look: the skin section
    // offers an item the player still lacks, or nothing (and is then never drawn).
    TryGetRandomItem();
    spinDuration = eng::Random::Range(3.0f, 5.0f);
    // Keeps the duration below 5 s even if the draw returns its upper bound. It is drawn once per
    // opening, so repeated spins in one visit take equally long.
    if (spinDuration >= 5.0f) spinDuration = 4.999f;
    if (auto* gc = GameController::Instance) gc->ChangeState(GameState::Normal);
    if (UIController* ui = UIController::Instance)
        if (CoinContainer* coins = ui->coinContainer.Get()) coins->Show();
    if (SoundManager* sm = SoundManager::Existing()) sm->PlayAudioClip(sm->bonusPopup);
    if (Bridge* bridge = Bridge::Instance()) {
        if (MenuActive()) bridge->HideMRecAd();
        bridge->ShowCollabsibleBannerAd();
    }
    // Hides a message left from the last visit.
    Message("");
}

void LuckySpin::OnClose() {
    // Refused while the wheel turns, because the prize is only given in OnStopped. Closing an
    // already hidden window does nothing either.
    if (isSpinning || !node()->ActiveSelf()) return;
    if (eng::CanvasGroup* g = _container.Get()) {
        eng::TweenManager::KillTarget(g->node());
        g->alpha = 0;
    }
    node()->SetActive(false);
    if (Bridge* bridge = Bridge::Instance()) {
        bridge->ShowInterstitialAd(false);
        if (MenuActive()) bridge->ShowMRecAd();
    }
}

// The weights as the editor gave them when they make sense, else the equal default;
// the skin section gets 0 while there is no skin to give, so a spin always pays.
void LuckySpin::PrepareSections() {
    std::string error;
    // w is a working copy. The zero written for a missing skin below stays out of probabilities,
    // so the section has its weight back as soon as there is something to offer.
    std::vector<float> w = WheelSections::Validate(probabilities, error);
    if (!error.empty()) {
        if (!*weightsLogged_) eng::Log::Warn("spin") << error << "; the wheel uses equal odds";
        *weightsLogged_ = true;
        // The replacement is kept, so later calls validate the equal weights instead of the
        // rejected ones.
        probabilities = w;
    }
    numberOfSections = int(w.size());
    // Four sections give 90 degrees each.
    anglePerSection = 360.0f / float(numberOfSections);
    // The skin is the last section, and a negative currentItemType means there is nothing to give.
    if (currentItemType < 0) w[size_t(numberOfSections - 1)] = 0;
    float sum = 0;
    for (float v : w) sum += v;
    // Taking away the skin's weight can leave nothing to draw from: {0, 0, 0, 1} becomes all
    // zeros, and this turns it into {1, 1, 1, 0}. Written as a negated test so that a NaN sum
    // lands here too.
    if (!(sum > 0))
        for (int i = 0; i + 1 < numberOfSections; ++i) w[size_t(i)] = 1;
    *weights_ = w;
    cumulativeProbabilities = WheelSections::Cumulative(w);
}

int LuckySpin::GetRandomSection() const {
    // Relies on cumulativeProbabilities, so PrepareSections must have run first.
    return WheelSections::Pick(cumulativeProbabilities, eng::Random::Range(0.0f, 1.0f));
}

void LuckySpin::TryGetRandomItem() {
    // Reset first, so a wheel without an offer object ends up with no item: -1 is nothing, 0 a
    // hand and 1 a skin. ItemId is read as a HandType or a SkinType accordingly.
    currentItemType = -1;
    ItemId = 0;
    if (UnlockRandomItem* o = offer.Get()) {
        o->TryGetRandomItem();
        currentItemType = o->currentItemType;
        ItemId = o->ItemId;
    }
    if (Items.size() >= 4)
        if (eng::Image* img = Items[3].Get()) {
            if (currentItemType == 0) img->SetSprite(GameController::GetSpriteButtonHandType(HandType(ItemId)));
            else if (currentItemType == 1) img->SetSprite(GameController::GetSpriteItemSkin(SkinType(ItemId)));
            else img->SetSprite("UI/icon_lock");
        }
    // The skin section's weight depends on currentItemType, so the odds are rebuilt whenever the
    // offer changes.
    PrepareSections();
}

// The spin itself starts only from the ad's reward callback. isSpinning is still false while the
// ad is up, which is why Spin tests it again.
void LuckySpin::StartSpin() {
    if (isSpinning) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    if (!bridge->IsRewardedAdReady()) {
        Message(eng::Tr("no_video_try_again"));
        return;
    }
    // The wheel may be gone by the time the ad ends, so the callback holds a Ref rather than this.
    eng::Ref<LuckySpin> self(this);
    bridge->ShowRewardedAd([self] {
        if (LuckySpin* s = self.Get()) s->Spin();
    });
}

void LuckySpin::Spin() {
    eng::Node* w = wheel.Get();
    // Leaves before any button is changed; without a wheel there would be no OnStopped to bring
    // them back.
    if (isSpinning || !w) return;
    if (SoundManager* sm = SoundManager::Existing()) sm->PlayAudioClip(spin);
    else PuzzleFx::PlaySound("sfx_wheel_spin");
    if (BaseButton* b = buttonSpin.Get()) b->node()->SetActive(false);
    if (BaseButton* c = closeButton.Get()) c->interactable = false;
    isSpinning = true;
    Message("");
    PrepareSections();
    // The prize is settled here. The offset and the number of turns below only vary the angle at
    // which the wheel comes to rest.
    selectedSection = GetRandomSection();
    const float u = eng::Random::Range(-WheelSections::kStopSpread, WheelSections::kStopSpread);
    const int turns = eng::Random::Range(10, 14);
    const float z = WheelSections::TargetAngle(selectedSection, anglePerSection, u, turns);
    // The wheel starts from where it stopped, within one turn, so it always turns on.
    float start = std::fmod(w->LocalRotation(), 360.0f);
    if (start < 0) start += 360.0f;
    // lastPeg_ is taken from the same angle, so the pointer does not count a peg as passed before
    // the wheel has moved.
    w->SetLocalRotation(start);
    *lastPeg_ = int(std::floor(start / (360.0f / kPegs)));
    eng::Ref<LuckySpin> self(this);
    eng::Tweens::LocalRotate(w, z, spinDuration, eng::RotateMode::FastBeyond360)
        .SetEase(eng::Ease::OutCubic)
        .SetUpdate(true)
        .OnComplete([self] {
            if (LuckySpin* s = self.Get()) s->OnStopped();
        });
}

void LuckySpin::OnStopped() {
    if (BaseButton* b = buttonSpin.Get()) b->node()->SetActive(true);
    if (BaseButton* c = closeButton.Get()) c->interactable = true;
    if (SoundManager* sm = SoundManager::Existing()) sm->PlayAudioClip(spinStop);
    // Must come before SpinReward, which draws a new offer after a skin prize and changes the
    // picture in Items[3]; the icon has to copy the picture of the item just won.
    ShowPrize();
    SpinReward();
    // Cleared after the prize is given, so OnClose cannot get through in between.
    isSpinning = false;
    ++*spins_;
}

// The prize grows out of the wheel on a burst of rays, holds, and fades.
void LuckySpin::ShowPrize() {
    eng::Image* prize = icon.Get();
    if (prize && Items.size() > size_t(selectedSection))
        if (eng::Image* from = Items[size_t(selectedSection)].Get()) prize->SetSprite(from->sprite.path);
    if (eng::Text* t = rewardText.Get()) {
        static const char* kCaptions[] = {"plus_one_hint", "plus_fifty_coins", "plus_one_power_up", "new_skin"};
        // Sections past the fourth take the skin caption, matching the default cases elsewhere.
        t->SetKey(kCaptions[std::clamp(selectedSection, 0, 3)]);
    }
    eng::CanvasGroup* panelGroup = rewardPanel.Get();
    if (panelGroup) {
        // A fade-out from the previous prize would otherwise keep pulling the alpha down while
        // this one fades in.
        eng::TweenManager::KillTarget(panelGroup->node());
        panelGroup->alpha = 0;
        panelGroup->node()->SetActive(true);
        FadeGroup(panelGroup, 1, 1.0f);
    }
    if (eng::Node* r = rays.Get()) {
        eng::TweenManager::KillTarget(r);
        // A full turn every 6 s. Linear easing with relative, incremental loops lets one turn run
        // into the next without a change of speed.
        eng::Tweens::LocalRotate(r, 360, 6.0f, eng::RotateMode::FastBeyond360)
            .SetRelative(true)
            .SetEase(eng::Ease::Linear)
            .SetLoops(-1, eng::LoopType::Incremental)
            .SetUpdate(true)
            .SetTarget(r);
    }
    if (!prize) return;
    eng::Node* n = prize->node();
    eng::TweenManager::KillTarget(n);
    n->SetLocalScale({0, 0, 1});
    eng::Ref<eng::CanvasGroup> groupRef(panelGroup);
    eng::Ref<eng::Node> iconRef(n);
    // The icon grows for 1 s, the panel then fades for 1 s and is switched off, and 1 s later the
    // icon is scaled back to 0, ready for the next prize.
    eng::Tweens::Scale(n, eng::Vec3{4, 4, 1}, 1.0f)
        .SetEase(eng::Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(n)
        .OnComplete([groupRef, iconRef] {
            FadeGroup(groupRef.Get(), 0, 1.0f, [groupRef, iconRef] {
                if (auto* g = groupRef.Get()) g->node()->SetActive(false);
                eng::Tweens::DelayedCall(1.0f, [iconRef] {
                    if (auto* i = iconRef.Get()) i->SetLocalScale({0, 0, 1});
                });
            });
        });
}

// Gives the prize of selectedSection. Nothing was stored before this point, so hints and power-ups
// are passed as 1 here, unlike the daily gift, which passes 0 after its wallet transaction.
void LuckySpin::SpinReward() {
    PuzzleFx::PlaySound("sfx_GET_IT_SWING_GIFT");
    UIController* ui = UIController::Instance;
    GameController* gc = GameController::Instance;
    *lastPrize_ = PrizeName(selectedSection);
    switch (selectedSection) {
        case 0:
            if (ui) ui->OnHintChanged(1);
            break;
        case 1:
            RewardPayout::Coins(kCoinPrize, wheel.Get());
            break;
        case 2:
            if (ui) ui->OnPowerUpChanged(1);
            break;
        default:
            if (gc && currentItemType == 0) gc->ChangeHandType(HandType(ItemId));
            else if (gc && currentItemType == 1) gc->ChangeSkinType(SkinType(ItemId));
            else eng::Log::Warn("spin") << "the skin section stopped with nothing offered; nothing given";
            // The item just given must not stay on offer, so a new one is drawn and the odds are
            // rebuilt with it.
            TryGetRandomItem();
            break;
    }
    eng::Log::Info("spin") << "the wheel stopped on section " << selectedSection << " (" << *lastPrize_ << ")";
}

// An empty text hides the line; any other text pops in and hides itself after 2.5 s.
void LuckySpin::Message(const eng::Words& text) {
    eng::Text* t = message.Get();
    if (!t) return;
    text.ApplyTo(*t);
    eng::Node* n = t->node();
    n->SetActive(!text.empty());
    if (text.empty()) return;
    // The hide timer below has the same target, so this also cancels the timer of an earlier
    // message. Without it, a message shown 2 s after another would vanish after half a second.
    eng::TweenManager::KillTarget(n);
    n->SetLocalScale({0.8f, 0.8f, 1});
    eng::Tweens::Scale(n, eng::Vec3{1, 1, 1}, 0.25f).SetEase(eng::Ease::OutBack).SetUpdate(true).SetTarget(n);
    eng::Ref<eng::Node> ref(n);
    eng::Tweens::DelayedCall(2.5f, [ref] {
        if (auto* m = ref.Get()) m->SetActive(false);
    }, true).SetTarget(n);
}

void LuckySpin::Update() {
    // Unscaled time keeps the lights and the pointer moving when game time is slowed or stopped.
    const float dt = eng::Time::unscaledDeltaTime();
    UpdateLights(dt);
    UpdatePointer(dt);
}

// The rim's bulbs: a slow twinkle while the wheel waits, a fast chase while it turns.
void LuckySpin::UpdateLights(float dt) {
    if (lights.empty()) return;
    *lightClock_ += dt;
    // Seconds between light steps. The clock restarts from 0 after a step, so a long frame
    // advances the pattern once at most.
    const float step = isSpinning ? 0.07f : 0.45f;
    if (*lightClock_ < step) return;
    *lightClock_ = 0;
    ++*lightStep_;
    const size_t n = lights.size();
    for (size_t i = 0; i < n; ++i) {
        eng::Image* bulb = lights[i].Get();
        if (!bulb) continue;
        // While spinning, one bulb in four is lit and the pattern moves by one bulb per step: at
        // step 1 bulbs 3 and 7, at step 2 bulbs 2 and 6. At rest, odd and even bulbs take turns.
        const bool on = isSpinning ? ((i + size_t(*lightStep_)) % 4 == 0) : ((i + size_t(*lightStep_)) % 2 == 0);
        bulb->color = on ? eng::Color::White() : eng::Color{1, 1, 1, 0.3f};
    }
}

// Each peg that passes the pointer flicks it and clicks; the clicks slow with the wheel.
void LuckySpin::UpdatePointer(float dt) {
    eng::Node* w = wheel.Get();
    eng::Node* p = pointer.Get();
    *lastTick_ += dt;
    if (w && isSpinning) {
        // Numbers the peg slot under the pointer. Only a change matters, so it does not matter
        // that the angle runs past 360, and several pegs passed within one frame count as one
        // flick.
        const int peg = int(std::floor(w->LocalRotation() / (360.0f / kPegs)));
        if (peg != *lastPeg_) {
            *lastPeg_ = peg;
            *pointerKick_ = 24.0f;
            // Limits the clicks to about 22 a second while the wheel is fast. The flick above is
            // not limited.
            if (*lastTick_ > 0.045f) {
                *lastTick_ = 0;
                PuzzleFx::PlaySound("sfx_wheel_tick", 0.7f);
            }
        }
    }
    *pointerKick_ = std::max(0.0f, *pointerKick_ - dt * 260.0f);
    // The kick falls by 260 degrees a second, so a flick of 24 is gone in about 0.09 s. This runs
    // outside the spinning test, so the pointer still settles after the wheel has stopped.
    if (p) p->SetLocalRotation(-*pointerKick_);
}
