#include "game/widgets/UILabel.h"

#include "engine/core/Node.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

// Labels are world text on some screens and canvas text on others; the callers only
// care about the words.
void UILabel::Set(eng::Node* label, const eng::Words& text) {
    if (!label) return;
    if (auto* t = label->GetComponent<eng::TextRenderer>()) t->text = text.Read();
    if (auto* t = label->GetComponent<eng::Text>()) text.ApplyTo(*t);
}

std::string UILabel::Get(const eng::Node* label) {
    if (!label) return {};
    if (auto* t = label->GetComponent<eng::TextRenderer>()) return t->text;
    if (auto* t = label->GetComponent<eng::Text>()) return t->text;
    return {};
}
