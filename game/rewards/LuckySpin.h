#pragma once
// The lucky wheel: four sections (a hint, 50 coins, a power-up, a skin the player does
// not own yet), spun for a rewarded advert. The wheel slows to a stop on the drawn
// section, the pointer clicking over the pegs, and the prize pops up and is paid.
//
// Section i sits at i x anglePerSection degrees: turning the wheel by that angle
// brings it under the pointer.
#include <string>
#include <vector>

#include "engine/ui/Words.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BaseButton;
class UnlockRandomItem;

class LuckySpin : public eng::Component {
    GLOAM_COMPONENT(LuckySpin)
public:
    static constexpr int kCoinPrize = 50;
    static constexpr int kPegs = 16;  // clicks of the pointer per turn

    eng::Ref<eng::CanvasGroup> _container;
    eng::Ref<eng::Node> wheel;
    eng::Ref<BaseButton> buttonSpin;
    eng::SoundPath spin, spinStop;
    std::vector<eng::Ref<eng::Image>> Items;  // one per section; the last shows the offered skin
    eng::Ref<eng::Image> icon;                // the prize, popping up
    eng::Ref<eng::CanvasGroup> rewardPanel;
    int numberOfSections = 4;
    float spinDuration = 4;
    std::vector<float> probabilities{0.25f, 0.25f, 0.25f, 0.25f};
    std::vector<float> cumulativeProbabilities;
    float anglePerSection = 90;
    int selectedSection = 0;
    int currentItemType = -1;  // -1 none, 0 hand skin, 1 arm skin
    int ItemId = 0;
    bool isSpinning = false;
    // Beyond the wheel itself: the pointer that clicks over the pegs, the rim's bulbs,
    // the prize's caption, a short message line, the close button, the random offer
    // the skin section takes its item from, and the rays behind the prize.
    eng::Ref<eng::Node> pointer;
    std::vector<eng::Ref<eng::Image>> lights;
    eng::Ref<eng::Text> rewardText;
    eng::Ref<eng::Text> message;
    eng::Ref<BaseButton> closeButton;
    eng::Ref<UnlockRandomItem> offer;
    eng::Ref<eng::Node> rays;
    eng::Ref<eng::Node> panel;

    static void Reflect(eng::TypeBuilder<LuckySpin>& t);

    void Start() override;
    void Update() override;

    void OnOpen();
    void OnClose();
    // The spin button: a rewarded advert, then the spin.
    void StartSpin();
    // The advert was watched: spin (also what scenarios call after faking the advert).
    void Spin();
    void SpinReward();
    int GetRandomSection() const;
    void TryGetRandomItem();
    bool IsOpen() const { return node()->ActiveSelf(); }
    // The weights the draw uses now (the skin section is 0 while nothing is offered).
    const std::vector<float>& Weights() const { return *weights_; }
    int Spins() const { return *spins_; }
    const std::string& LastPrize() const { return *lastPrize_; }

private:
    void PrepareSections();
    void OnStopped();
    void ShowPrize();
    void Message(const eng::Words& text);
    void UpdateLights(float dt);
    void UpdatePointer(float dt);
    eng::RuntimeOnly<std::vector<float>> weights_;
    eng::RuntimeOnly<bool> weightsLogged_;
    eng::RuntimeOnly<int> spins_;
    eng::RuntimeOnly<std::string> lastPrize_;
    eng::RuntimeOnly<int> lastPeg_;
    eng::RuntimeOnly<float> pointerKick_;
    eng::RuntimeOnly<float> lastTick_;
    eng::RuntimeOnly<float> lightClock_;
    eng::RuntimeOnly<int> lightStep_;
};
