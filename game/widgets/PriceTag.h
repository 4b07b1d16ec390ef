#pragma once
// The store's price of a product on the button that buys it, in the player's own
// currency as the store gives it ("$2.99", "2,99 €"). Until the store has started the
// tag stays hidden: no made-up price is ever shown.
//
//   PriceTag::Attach(noAdsButton->node(), Product_ID::NO_ADS);
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

class PriceTag : public eng::Component {
    GLOAM_COMPONENT(PriceTag)
public:
    static void Reflect(eng::TypeBuilder<PriceTag>& t);
    std::string productId;
    eng::Ref<eng::Text> label;
    // The plate behind the label, hidden with it.
    eng::Ref<eng::Node> plate;

    void OnEnable() override;
    void Update() override;
    // Whether the store's price is on show.
    bool Shown() const { return shown_; }

    // A small plate with the price on `button`: across its bottom, or where `anchor`
    // and `position` put it (a wide button's right end).
    static PriceTag* Attach(eng::Node* button, const std::string& productId, eng::Vec2 anchor = {0.5f, 0},
                            eng::Vec2 position = {0, 4});

private:
    void Refresh();
    bool shown_ = false;
};
