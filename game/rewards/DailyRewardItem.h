#pragma once
// One day of the daily reward calendar: what it gives, and its look (claimed, the
// one to claim today, or locked). Tapping today's cell claims it.
#include <string>

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/shared/SkinType.h"
#include "game/meta/Wallet.h"

class BaseButton;
class DailyRewardController;

class DailyRewardItem : public eng::Component {
    GLOAM_COMPONENT(DailyRewardItem)
public:
    int day = 1;  // 1-based place in the calendar
    int _hintAmount = 0;
    int _powerAmount = 0;
    int _coinAmount = 0;
    bool _rewardSkin = false;  // also gives an arm skin the player does not own
    eng::Ref<eng::Image> _image;
    eng::Ref<BaseButton> _button;
    eng::SpritePath _claimedSprite, _currentAvailableSprite, _lockSprite;
    eng::Ref<eng::Node> _claimedAvailableObj;  // the claimed mark
    eng::Ref<eng::Node> _lock;                 // the lock mark
    eng::Ref<eng::Image> _skinImage;           // the offered skin's picture
    // The glow behind today's cell (not a field the calendar needs; it only pulses).
    eng::Ref<eng::Node> _glow;
    SkinType skinType = SkinType::Normal;  // the skin a claim gives now (Normal: none)
    int _availableReward = 0;
    int _lastReward = 0;
    // The calendar the cell belongs to (the controller sets it when it wakes).
    eng::Ref<DailyRewardController> controller;

    static void Reflect(eng::TypeBuilder<DailyRewardItem>& t);

    void UpdateUI();
    bool CanClaim() const { return day == _availableReward && day != _lastReward; }
    // Today's cell tapped.
    void ClaimPrize();
    // The popup closes with this day still waiting: claimed all the same.
    void ClaimPrizeWhenClose() { ClaimPrize(); }
    // "100 coins, 1 hint" (log lines).
    std::string Describe() const;

private:
    void PickSkin();
    Wallet::Grant Gift(SkinType skin) const;
    void ShowGift(SkinType skin);
    void PlayClaimed();
    eng::RuntimeOnly<bool> pulsing_;
};
