#pragma once
// A line of plain text placed in the world (labels of the art sheet, debug
// captions). `fontSize` is the line height in world units; the text is centred on
// the node unless `alignment` says otherwise. The UI toolkit has its own Text.
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/render/Renderer.h"

namespace eng {

enum class TextAnchor { Center = 0, Left = 1, Right = 2 };

class TextRenderer : public Renderer {
    GLOAM_COMPONENT_DERIVED(TextRenderer, Renderer)
public:
    std::string text;
    float fontSize = 0.5f;
    Color color = Color::Black();
    TextAnchor alignment = TextAnchor::Center;
    float maxWidth = 0;  // world units; wider text shrinks to fit (0: no limit)
    std::string font;    // a font file; empty: the default font

    static void Reflect(TypeBuilder<TextRenderer>& t);

    void Draw(RenderContext& ctx) override;
};

}  // namespace eng

GLOAM_ENUM_NAMES(eng::TextAnchor, {"Center", 0}, {"Left", 1}, {"Right", 2})
