#pragma once
// The in-level HUD: level number and title, and the bars with the level's buttons
// (replay, hint, lightning, skip, back). Hints and power-ups are counted in the
// settings store.
#include <functional>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/ui/Words.h"

class UnlockRandomItem;
namespace eng {
class Button;
}

class GamePlay : public eng::Component {
    GLOAM_COMPONENT(GamePlay)
public:
    static inline GamePlay* Instance = nullptr;

    eng::Ref<eng::Node> txtLevel;   // label objects; their text follows levelText / titleText
    eng::Ref<eng::Node> txtTitle;
    eng::Ref<eng::Node> top, bottom;
    bool isbroken = false;
    eng::Ref<eng::Node> adsHint;
    eng::Ref<eng::Node> _hintNumberText;
    eng::Ref<eng::Node> adsPower;
    eng::Ref<eng::Node> _powerNumberText;
    eng::Ref<eng::Node> removeAdsButton;
    eng::Ref<UnlockRandomItem> _unlockRandomItem;
    bool isHiddenUIGamePlay = false;
    // The bottom bar's buttons and the short message line above it.
    eng::Ref<eng::Button> replayButton, hintButton, powerButton, skipButton;
    // The top bar's buttons: back to level select, shop, back to the numbered level.
    eng::Ref<eng::Button> selectLevelButton, shopButton, normalLevelButton;
    eng::Ref<eng::Node> toast;
    // The top bar's height and its second row (shop, title, random offer, the buttons
    // kSecondRowSize across), in canvas units from its top; the title keeps this far from
    // either side, further on a special level, where the way back to the numbered level
    // stands beside the shop. The bar keeps the height the levels are framed (and
    // designed) under.
    static constexpr float kTopBarHeight = 300, kSecondRowY = -232, kSecondRowSize = 130;
    static constexpr float kTitleInset = 180, kSpecialTitleInset = 320;
    static constexpr const char* kNoVideoText = "No video available";
    static constexpr float kToastSeconds = 1.6f;

    static void Reflect(eng::TypeBuilder<GamePlay>& t);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void OnOpen();
    void OnClose();
    void ShowGamePlay();
    void HideUiGamePlay();
    void UpdateUIButtonHint();
    void KeepBottomAboveBanner();
    void UpdateUIButtonPowerUp();
    bool BlockClick() const;
    void OnClickHint();
    void OnClickSkillLingtning();
    void OnClickSkip();
    void OnClickNormalLevel();
    void OnClickSelectLevel();
    void OnClickShop();
    void OnClickReplay();
    void OnRemoveAds();
    void RemoveAdsButtonState(bool removeAds);
    // Buttons that could do nothing here show disabled: hint and skip without a level,
    // the lightning without a level, once used, or on a level with nothing to strike.
    void RefreshButtons();
    // The lightning has something to strike on this level and has not been used.
    bool LightningUsable() const;
    // A short message over the bottom bar that fades on its own (real time).
    void ShowToast(const eng::Words& text, float seconds = kToastSeconds);
    const std::string& ToastText() const { return toastText_; }
    bool ToastShown() const;

    void SetLevelText(const eng::Words& text);
    void SetTitleText(const eng::Words& text);
    const std::string& LevelText() const { return levelText_; }
    const std::string& TitleText() const { return titleText_; }
    const std::string& HintCounterText() const { return hintCounter_; }

private:
    void StartHint();
    static void SetLabel(eng::Node* label, const eng::Words& text);
    void NoVideo() { ShowToast(eng::Tr("no_video_available")); }
    // Pays for `reward` with a rewarded advert. The purchase latches at the tap (a
    // second tap while its advert is out buys nothing more) and the reward is paid
    // only to the attempt that asked for it.
    enum class Paid { Hint, Lightning, Skip };
    void WatchAdvertFor(Paid what, std::function<void()> reward);
    bool Latched(Paid what) const { return latched_[static_cast<int>(what)]; }
    bool latched_[3] = {false, false, false};
    int attempt_ = 0;
    std::string levelText_, titleText_, hintCounter_, powerCounter_, toastText_;
    int toastSerial_ = 0;
};
