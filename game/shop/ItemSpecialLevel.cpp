/*
 * Shows one special level as a card and plays it or unlocks it on a tap. SetData fills the card
 * and stores the callback that starts the level; UpdateState then picks the marker from the two
 * Wallet lists. After a completed advert the level is unlocked, the card redrawn and the callback
 * called, in that order.
 */
#include "game/shop/ItemSpecialLevel.h"
#include "game/meta/Wallet.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "game/puzzle/GameController.h"
#include "game/puzzle/PuzzleFx.h"
#include "game/services/Bridge.h"

GLOAM_DEFINE_COMPONENT(ItemSpecialLevel)

void ItemSpecialLevel::Reflect(eng::TypeBuilder<ItemSpecialLevel>& t) {
    t.Field("background", &ItemSpecialLevel::background)
        .Field("button", &ItemSpecialLevel::button)
        .Field("buttonPlay", &ItemSpecialLevel::buttonPlay)
        .Field("tick", &ItemSpecialLevel::tick)
        .Field("ads", &ItemSpecialLevel::ads)
        .Field("noPass", &ItemSpecialLevel::noPass)
        .Field("spLock", &ItemSpecialLevel::spLock)
        .Field("spUnlock", &ItemSpecialLevel::spUnlock)
        .Field("txtLevel", &ItemSpecialLevel::txtLevel)
        .Field("level_Id", &ItemSpecialLevel::level_Id);
}

// Wired on first use: the layout sets the references after the component is added.
void ItemSpecialLevel::EnsureWired() {
    if (*wired_) return;
    *wired_ = true;
    eng::Ref<ItemSpecialLevel> self(this);
    // Both buttons share one handler, and either may be absent from the layout.
    for (eng::Button* b : {button.Get(), buttonPlay.Get()})
        if (b) b->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->OnClick();
            });
}

void ItemSpecialLevel::SetData(int id, std::function<void(int)> selected) {
    // Set before UpdateState, which looks this id up in the lists.
    level_Id = id;
    Selected = std::move(selected);
    if (auto* t = txtLevel.Get()) t->text = std::to_string(id);
    if (auto* bg = background.Get()) bg->SetSprite(GameController::GetIconSpecialLevel(id));
    UpdateState();
}

bool ItemSpecialLevel::IsUnlocked() const {
    const auto l = Wallet::LevelList(Wallet::Levels::SpecialUnlocked);
    return std::find(l.begin(), l.end(), level_Id) != l.end();
}

bool ItemSpecialLevel::IsPassed() const {
    const auto l = Wallet::LevelList(Wallet::Levels::SpecialPassed);
    return std::find(l.begin(), l.end(), level_Id) != l.end();
}

void ItemSpecialLevel::UpdateState() {
    EnsureWired();
    // A passed level counts as unlocked even when it is missing from the unlocked list. Exactly
    // one marker follows: with id 7 only in the passed list, passed and unlocked are both true, so
    // the tick shows and the other two are hidden.
    const bool passed = IsPassed(), unlocked = IsUnlocked() || passed;
    if (auto* n = tick.Get()) n->SetActive(passed);
    if (auto* n = noPass.Get()) n->SetActive(unlocked && !passed);
    if (auto* n = ads.Get()) n->SetActive(!unlocked);
}

void ItemSpecialLevel::OnClick() {
    PuzzleFx::PlaySound("sfx_SELLECT_ITEM_SHOP");
    // Checks both lists, matching UpdateState, so a card without the advert badge never asks for
    // an advert.
    if (IsUnlocked() || IsPassed()) {
        if (Selected) Selected(level_Id);
        return;
    }
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    eng::Ref<ItemSpecialLevel> self(this);
    bridge->ShowRewardedAd([self] {
        ItemSpecialLevel* c = self.Get();
        if (!c) return;
        // Unlocked first, so the level is kept even when playing it fails to start.
        if (auto* gc = GameController::Instance) gc->AddSpecialLevelActive(c->level_Id);
        // Comes after the unlock because it reads the lists again to replace the advert badge.
        c->UpdateState();
        if (c->Selected) c->Selected(c->level_Id);
    });
}
