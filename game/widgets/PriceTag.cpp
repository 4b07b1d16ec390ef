/*
 * Attach builds a hidden plate with a text under the button and puts the tag on the button itself.
 * From then on Update retries Refresh each frame until the store gives a price, and stops asking
 * once shown_ is set.
 */
#include "game/widgets/PriceTag.h"

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/services/Bridge.h"

GLOAM_DEFINE_COMPONENT(PriceTag)

void PriceTag::Reflect(eng::TypeBuilder<PriceTag>& t) {
    t.Field("productId", &PriceTag::productId).Field("label", &PriceTag::label).Field("plate", &PriceTag::plate);
}

void PriceTag::OnEnable() {
    // Each enable asks for the price again instead of keeping the last one.
    shown_ = false;
    Refresh();
}

void PriceTag::Update() {
    if (!shown_) Refresh();
}

void PriceTag::Refresh() {
    Bridge* bridge = Bridge::Existing();
    // Asked only once the store has started: before that the price is not known.
    std::optional<std::string> price;
    if (bridge && bridge->IsIAPReady()) price = bridge->GetProductPrice(productId);
    // An empty string counts as no price, so the tag stays hidden and Update keeps trying.
    shown_ = price.has_value() && !price->empty();
    if (auto* t = label.Get()) {
        if (shown_) t->text = *price;
        t->node()->SetActive(shown_);
    }
    if (auto* p = plate.Get()) p->SetActive(shown_);
}

PriceTag* PriceTag::Attach(eng::Node* button, const std::string& productId, eng::Vec2 anchor, eng::Vec2 position) {
    if (!button) return nullptr;
    auto* tag = button->AddComponent<PriceTag>();
    tag->productId = productId;
    eng::Node* plate = eng::UiBuilder::Create(button, "PricePlate", anchor, anchor, position, {150, 44});
    eng::Image* bg = eng::UiBuilder::AddImage(plate, "", eng::Color::FromBytes(38, 35, 56, 215));
    // Plate and text let taps through to the button beneath.
    bg->raycastTarget = false;
    eng::Node* text = eng::UiBuilder::Fill(plate, "Price", 2);
    eng::Text* t = eng::UiBuilder::AddText(text, "", 30, eng::Color::White());
    t->bestFit = true;
    t->minSize = 16;
    t->maxSize = 30;
    t->raycastTarget = false;
    tag->label = t;
    tag->plate = plate;
    // Only the plate is switched off. The tag lives on the button, so its Update still runs and
    // can bring the plate back.
    plate->SetActive(false);
    return tag;
}
