#pragma once
// The appearance shop: three tabs (hand skins, arm skins, themes) of cells whose
// place in their list is the item they sell, the special level cards, back and
// remove ads. Nothing costs coins: an owned item is equipped with a tap, a locked one
// for one rewarded advert; the bonus arm skins come only with the optimal-choice pack.
// While it is open the game is paused and the puzzle's touches are locked.
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/shared/HandType.h"
#include "game/shared/SkinType.h"
#include "game/shared/ThemeType.h"
#include "game/widgets/BasePopup.h"

class ItemArms;
class ItemHandShop;
class ItemSpecialLevel;
class ItemThemeShop;

class ShopPopup : public BasePopup {
    GLOAM_COMPONENT_DERIVED(ShopPopup, BasePopup)
public:
    eng::Ref<eng::Button> buttonBack, removeAdsButton;
    eng::Ref<eng::Toggle> ToggleSkins, ToggleTheme, toggleHand;
    eng::Ref<eng::Node> skin, theme, hand;
    std::vector<eng::Ref<ItemArms>> listItemSkins;
    std::vector<eng::Ref<ItemThemeShop>> listItemThemes;
    std::vector<eng::Ref<ItemHandShop>> listItemHands;
    std::vector<eng::Ref<ItemSpecialLevel>> listItemSpecialLevels;
    bool allowClickClose = false;

    static void Reflect(eng::TypeBuilder<ShopPopup>& t);

    void OnOpen();
    void OnExit();
    void OnRemoveAds();
    void OnClickBuyNoAdsPack() { OnRemoveAds(); }
    void RemoveAdsButtonState(bool removeAds);
    void OnShowSkins(bool on);
    void OnShowTheme(bool on);
    void OnShowHand(bool on);
    void OnSelectedHand(HandType h);
    void OnSelectedArms(SkinType a);
    void OnSelectedTheme(ThemeType t);
    void OnSelectedSpecialLevel(int id);
    // Refreshes every arm cell (after a pack brought its skins).
    void UpdateUIBonus();
    bool IsShowing() const { return node()->ActiveInHierarchy(); }

private:
    void SetUpCells();
    void ShowTab(eng::Node* shown);
    void EnsureWired();
    eng::RuntimeOnly<bool> wired_;
};
