/*
 * Draws one calendar cell and carries out its claim. UpdateUI copies the controller's available
 * and last day into the cell, and both the look and CanClaim follow from those copies. ClaimPrize
 * packs the amounts and the skin on show into a grant and hands it to the controller, which stores
 * gift and claim together and refreshes the cells before it returns. Only after that succeeds does
 * the cell show the gift and stamp its mark.
 */
#include "game/rewards/DailyRewardItem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/widgets/BaseButton.h"
#include "game/rewards/DailyRewardController.h"
#include "game/rewards/RewardPayout.h"
#include "game/screens/UIController.h"

GLOAM_DEFINE_COMPONENT(DailyRewardItem)

void DailyRewardItem::Reflect(eng::TypeBuilder<DailyRewardItem>& t) {
    t.Field("day", &DailyRewardItem::day)
        .Field("_hintAmount", &DailyRewardItem::_hintAmount)
        .Field("_powerAmount", &DailyRewardItem::_powerAmount)
        .Field("_coinAmount", &DailyRewardItem::_coinAmount)
        .Field("_rewardSkin", &DailyRewardItem::_rewardSkin)
        .Field("_image", &DailyRewardItem::_image)
        .Field("_button", &DailyRewardItem::_button)
        .Field("_claimedSprite", &DailyRewardItem::_claimedSprite)
        .Field("_currentAvailableSprite", &DailyRewardItem::_currentAvailableSprite)
        .Field("_lockSprite", &DailyRewardItem::_lockSprite)
        .Field("_claimedAvailableObj", &DailyRewardItem::_claimedAvailableObj)
        .Field("_lock", &DailyRewardItem::_lock)
        .Field("_skinImage", &DailyRewardItem::_skinImage)
        .Field("_glow", &DailyRewardItem::_glow);
}

// Zero amounts are left out and commas go only between parts. Day 3 with 50 coins, 1 hint and a
// skin reads "day 3: 50 coins, 1 hint, a skin"; a cell with no gift reads "nothing".
std::string DailyRewardItem::Describe() const {
    std::string s;
    auto add = [&s](int n, const char* what) {
        if (n == 0) return;
        if (!s.empty()) s += ", ";
        s += std::to_string(n) + " " + what;
    };
    add(_coinAmount, "coins");
    add(_hintAmount, _hintAmount == 1 ? "hint" : "hints");
    add(_powerAmount, _powerAmount == 1 ? "power-up" : "power-ups");
    if (_rewardSkin) s += s.empty() ? "a skin" : ", a skin";
    return "day " + std::to_string(day) + ": " + (s.empty() ? "nothing" : s);
}

void DailyRewardItem::UpdateUI() {
    // Without a controller the cell keeps the numbers it copied last.
    if (DailyRewardController* c = controller.Get()) {
        _availableReward = c->availableReward;
        _lastReward = c->lastReward;
    }
    // Marks and button are switched off first, so each branch below turns on only what its own
    // state needs and nothing lingers from the previous one.
    if (auto* n = _claimedAvailableObj.Get()) n->SetActive(false);
    if (auto* n = _lock.Get()) n->SetActive(false);
    if (auto* b = _button.Get()) b->interactable = false;
    bool today = false;
    eng::Image* img = _image.Get();
    // With day 4 available and day 3 claimed last, days 1 to 3 are claimed, day 4 is open and day
    // 5 onward is locked. After the claim both numbers are 4, and day 4 joins the claimed ones
    // through the second half of this test.
    if (day < _availableReward || (day == _availableReward && day == _lastReward)) {
        if (img) img->SetSprite(_claimedSprite.path);
        if (auto* n = _claimedAvailableObj.Get()) n->SetActive(true);
    } else if (day == _availableReward) {
        if (img) img->SetSprite(_currentAvailableSprite.path);
        if (auto* b = _button.Get()) b->interactable = true;
        today = true;
    } else {
        if (img) img->SetSprite(_lockSprite.path);
        if (auto* n = _lock.Get()) n->SetActive(true);
    }
    // Today's cell breathes behind its glow until it is claimed.
    if (eng::Node* glow = _glow.Get()) {
        glow->SetActive(today);
        // UpdateUI runs again at every check, so the flag makes sure the endless tween is started
        // once and stopped once.
        if (today && !*pulsing_) {
            *pulsing_ = true;
            glow->SetLocalScale({0.94f, 0.94f, 1});
            eng::Tweens::Scale(glow, eng::Vec3{1.06f, 1.06f, 1}, 0.7f)
                .SetEase(eng::Ease::InOutSine)
                .SetLoops(-1, eng::LoopType::Yoyo)
                .SetUpdate(true)
                .SetTarget(glow);
        } else if (!today && *pulsing_) {
            *pulsing_ = false;
            eng::TweenManager::KillTarget(glow);
        }
    }
    // Drawn when the calendar shows: a check behind the title screen draws nothing.
    if (_rewardSkin && node()->ActiveInHierarchy()) PickSkin();
}

// The skin stays the one shown until the player owns it, so the picture on the cell is
// the skin the claim gives.
void DailyRewardItem::PickSkin() {
    const std::vector<SkinType> open = GameController::GetListSkinTypeInActive();
    // Without this test each periodic refresh would draw another skin and the picture would keep
    // changing. Normal stands for no skin and is never kept, so a cell that had nothing to offer
    // tries again.
    const bool keep = skinType != SkinType::Normal && std::find(open.begin(), open.end(), skinType) != open.end();
    if (!keep) {
        std::vector<SkinType> offer;
        for (SkinType s : open)
            if (s != SkinType::Normal) offer.push_back(s);
        // The upper bound is size - 1, so with three skins on offer the index stays within 0 to 2.
        skinType = offer.empty() ? SkinType::Normal
                                 : offer[size_t(eng::Random::Range(0, int(offer.size()) - 1))];
    }
    eng::Image* img = _skinImage.Get();
    if (!img) return;
    // The picture's parent is hidden along with it when there is no skin to offer.
    eng::Node* holder = img->node()->Parent();
    if (skinType == SkinType::Normal) {
        if (holder) holder->SetActive(false);
        return;
    }
    if (holder) holder->SetActive(true);
    img->SetSprite(GameController::GetSpriteItemSkin(skinType));
}

void DailyRewardItem::ClaimPrize() {
    DailyRewardController* c = controller.Get();
    // Covers a tap on a cell that is not today's as well as the popup's closing call.
    if (!c || !CanClaim()) return;
    PuzzleFx::PlaySound("sfx_dailly_collect");
    // What the cell shows now is what the claim gives: the refresh inside the claim
    // draws the next skin for the cell's new look.
    const SkinType skin = skinType;
    // The grant goes in with the claim, so a refusal gives nothing and none of the effects below
    // play.
    if (!c->ClaimPrize(*this, Gift(skin))) return;
    ShowGift(skin);
    // The refresh inside the claim has already switched the claimed mark on; before it,
    // PlayClaimed would find the mark inactive and return.
    PlayClaimed();
}

// A skin cell with nothing left to offer still grants its coins, hints and power-ups, just without
// a skin.
Wallet::Grant DailyRewardItem::Gift(SkinType skin) const {
    Wallet::Grant g;
    g.coins = _coinAmount;
    g.hints = _hintAmount;
    g.powerUps = _powerAmount;
    if (_rewardSkin && skin != SkinType::Normal) g.skins = {skin};
    return g;
}

// The gift is stored with the claim; this shows it arriving and wears the skin.
void DailyRewardItem::ShowGift(SkinType skin) {
    UIController* ui = UIController::Instance;
    // The amounts already went into the grant, so the calls for hints and power-ups pass 0 and the
    // coins use ShowStored; passing the real amounts here would count them twice.
    if (_hintAmount != 0 && ui) ui->OnHintChanged(0);
    if (_coinAmount != 0) RewardPayout::ShowStored(_coinAmount, node());
    if (_powerAmount != 0 && ui) ui->OnPowerUpChanged(0);
    // The same condition as in Gift, so the skin put on is one that was granted.
    if (_rewardSkin && skin != SkinType::Normal)
        if (auto* gc = GameController::Instance) gc->ChangeSkinType(skin);
}

// The claimed mark lands with a stamp.
void DailyRewardItem::PlayClaimed() {
    eng::Node* mark = _claimedAvailableObj.Get();
    // A mark that cannot be seen is left at its normal scale.
    if (!mark || !mark->ActiveInHierarchy()) return;
    mark->SetLocalScale({2.2f, 2.2f, 1});
    eng::Tweens::Scale(mark, eng::Vec3{1, 1, 1}, 0.35f).SetEase(eng::Ease::OutBack).SetUpdate(true).SetTarget(mark);
}
