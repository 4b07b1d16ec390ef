#pragma once
// A label: font, size (canvas units), colour, outline, 9-way alignment inside the
// rect, wrapping at the rect's width, optional best fit (the largest size between
// minSize and maxSize that fits the rect), and the rich-text tags <color=#rrggbb>,
// <b> and <size=N>. Glyphs the font lacks come from the fallback font.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

enum class UiTextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

class Text : public Graphic {
    GLOAM_COMPONENT_DERIVED(Text, Graphic)
public:
    std::string text;
    // A string-table key (StringTable): when set, `text` is that key's text in the
    // current language with `keyArgs` filled in, and follows a change of language.
    std::string key;
    std::vector<std::string> keyArgs;
    // Keys the game may put on this label later (a toast's messages, the level titles):
    // the asset lint lays each out in this box too, in every language.
    std::vector<std::string> mayShow;
    FontPath font;  // empty: the display font
    int fontSize = 40;
    bool bold = false;
    UiTextAnchor alignment = UiTextAnchor::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 60;
    float lineSpacing = 1.0f;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  // canvas units

    static void Reflect(TypeBuilder<Text>& t);

    Text() { raycastTarget = false; }  // labels sit on buttons; the button takes the tap

    // Plain text, not from the tables (a number, a name): the key is dropped.
    void SetText(std::string t) {
        key.clear();
        keyArgs.clear();
        text = std::move(t);
    }
    // The text of `key` in the current language, with "{0}" ... filled from `args`.
    void SetKey(std::string textKey, std::vector<std::string> args = {});
    // Re-reads the keyed text when the language changed since it was set.
    void RefreshText();
    // The laid-out block at `pixelsPerUnit`, with the size best fit picks.
    TextLayout Layout(float pixelsPerUnit, TextStyle* styleOut = nullptr) const;
    // The block `other` would take in this label's style and box, at the size best fit
    // could shrink it to at most (minSize), else at fontSize: for the text-fit lint.
    TextLayout LayoutFor(const std::string& other, float pixelsPerUnit) const;
    // The size best fit settles on (fontSize without best fit).
    int FittedSize(float pixelsPerUnit) const;
    // Width and height of the text in canvas units, unwrapped (for sizing to content).
    Vec2 PreferredSize() const;

    void Draw(UiDrawContext& ctx) override;

private:
    // The best-fit size is searched again only when something it reads changed.
    struct FitMemo {
        std::string key;
        int size = 0;
    };
    mutable FitMemo fitMemo_;
    // What the last Draw read, and what it made of it: the same inputs give the same
    // label, with no key or style built again.
    struct DrawMemo {
        std::string text, font;
        float bucket = 0, width = 0, height = 0, lineSpacing = 0, outlineWidth = 0;
        int fontSize = 0, minSize = 0, maxSize = 0, alignment = 0;
        bool wrap = false, richText = false, bold = false, bestFit = false;
        Color color, outlineColor;
        uint64_t fonts = 0;
        bool valid = false;
        std::string key;
        int fitted = 0;
        TextStyle style;
        bool operator==(const DrawMemo& o) const;
    };
    DrawMemo drawMemo_;
    TextStyle StyleFor(float pixelsPerUnit) const;
    TextLayout LayoutAt(int size, float pixelsPerUnit, const TextStyle& style) const;
    uint64_t textVersion_ = 0;
};

}  // namespace eng

GLOAM_ENUM_NAMES(eng::UiTextAnchor, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                 {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8})
