/*
 * Reads and writes a label node's text; a null node or one without a TextRenderer is skipped, or
 * reads as empty.
 */
#include "game/ui/UILabel.h"

#include "engine/core/Node.h"
#include "engine/render/TextRenderer.h"

void UILabel::Set(eng::Node* label, const std::string& text) {
    if (!label) return;
    if (auto* t = label->GetComponent<eng::TextRenderer>()) t->text = text;
}

std::string UILabel::Get(const eng::Node* label) {
    if (!label) return {};
    if (auto* t = label->GetComponent<eng::TextRenderer>()) return t->text;
    return {};
}
