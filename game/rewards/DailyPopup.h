#pragma once
// The daily reward calendar: a week of gifts, one a calendar day, claimed in order.
// The title screen opens it by itself while a day is waiting, and closing it with a
// day still waiting claims that day, so a reward is never lost.
#include <string>

#include "engine/core/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BaseButton;
class DailyRewardController;
class UnlockRandomItem;

class DailyPopup : public eng::Component {
    GLOAM_COMPONENT(DailyPopup)
public:
    static constexpr float kFadeSeconds = 0.5f;
    // The title screen shows itself first; the calendar follows a moment later.
    static constexpr float kMenuOpenDelay = 0.6f;

    eng::Ref<eng::CanvasGroup> _container;
    eng::Ref<DailyRewardController> dailyRewardController;
    eng::Ref<eng::Node> _btnNotification;  // the waiting-reward mark on the menu's button
    eng::Ref<UnlockRandomItem> _unlockRandomItem;
    // The panel that pops in, the line under the calendar and the claim button.
    eng::Ref<eng::Node> panel;
    eng::Ref<eng::Text> footer;
    eng::Ref<BaseButton> claimButton;
    eng::Ref<eng::Text> claimText;
    eng::Ref<eng::Image> claimFace;  // green while a day waits, grey after

    static void Reflect(eng::TypeBuilder<DailyPopup>& t);

    void Update() override;

    void OnOpen();
    void OnClose();
    void CheckReward();
    void ShowHideNotification();
    bool RewardNoti() const;
    bool IsOpen() const { return node()->ActiveSelf(); }
    // The title screen has opened: check the calendar, and open it when a day waits.
    void OnMenuOpened();
    // The claim button: today's day, as a tap on its cell.
    void OnClickClaim();
    const std::string& FooterText() const { return footerText_; }

private:
    void RefreshFooter();
    std::string footerText_;
    int shownSeconds_ = -1;
};
