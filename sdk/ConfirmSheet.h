#pragma once
// The store's confirm sheet: a panel rising from the bottom with the product, its
// price and the Buy and Cancel buttons. Nothing is charged until Buy. With nobody at
// the screen it answers as scripted, half a second after it opened.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Reflect.h"
#include "sdk/SdkConfig.h"

namespace sdk {

class ConfirmSheet : public eng::Component {
    GLOAM_COMPONENT(ConfirmSheet)
public:
    // `onAnswer(bought)` runs once, on the main thread.
    static ConfirmSheet* Show(const std::string& title, const std::string& description, const std::string& price,
                              std::optional<bool> scriptedBuy, std::function<void(bool bought)> onAnswer);
    static bool IsShowing();

    std::optional<bool> scriptedBuy;
    double shownFor = 0;
    void Update() override;
    void OnDestroy() override;
    void Answer(bool bought);

private:
    std::function<void(bool)> onAnswer_;
    bool answered_ = false;
};

}  // namespace sdk
