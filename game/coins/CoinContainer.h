#pragma once
// The coin counter at the top of the menus and popups: the balance as a plain number
// and the coin icon the flying coins aim at. Whenever it shows, it shows the stored
// balance (less any coins still on their way to it).
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

class CoinContainer : public eng::Component {
    GLOAM_COMPONENT(CoinContainer)
public:
    eng::Ref<eng::Text> _coinText;
    eng::Ref<eng::Node> _coinIcon;

    static void Reflect(eng::TypeBuilder<CoinContainer>& t);

    eng::Text* CoinText() const { return _coinText.Get(); }
    eng::Node* CoinIcon() const { return _coinIcon.Get(); }

    void Show();
    void Hide();
    // A coin fly needs the counter to land in: shown for the flight if it was hidden,
    // and hidden again after it unless a screen asked for it in the meantime.
    void HoldForFly();
    void ReleaseFly();
    bool IsShown() const { return node()->ActiveSelf(); }
    void UpdateCoinText(int coin);
    // The plus button: the coin shop.
    void ShowCoinPopup();

    void OnEnable() override;

private:
    eng::RuntimeOnly<bool> heldForFly_;
};
