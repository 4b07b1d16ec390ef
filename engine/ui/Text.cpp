/*
 * Turns a label's fields into a laid-out block and then into one textured quad. Draw brings keyed
 * text up to date, rounds the node's scale to a step and compares its inputs with drawMemo_; a
 * difference leads to a new best-fit search, style and cache key. The picture comes from the
 * context's text cache under that key. The const measuring methods share StyleFor with Draw but do
 * not call RefreshText, so they measure whatever `text` holds at that moment.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <sstream>

#include "engine/core/TypeBuilder.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StringTable.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiTextCache.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Text)

void Text::Reflect(TypeBuilder<Text>& t) {
    // keyArgs and mayShow are not registered, so code that works from the reflected fields alone
    // does not see them.
    t.Field("text", &Text::text)
        .Field("key", &Text::key)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("bold", &Text::bold)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("richText", &Text::richText)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth);
}

void Text::SetKey(std::string textKey, std::vector<std::string> args) {
    key = std::move(textKey);
    keyArgs = std::move(args);
    // Makes the remembered version stale, so the new key is formatted at once even when the
    // language is unchanged. This relies on StringTable::Version() being non-zero.
    textVersion_ = 0;
    RefreshText();
}

void Text::RefreshText() {
    if (key.empty()) return;
    const uint64_t v = StringTable::Version();
    // Only the version is compared: writing `key` or `keyArgs` directly after a refresh has no
    // effect until the version moves, which is why SetKey resets it.
    if (v == textVersion_) return;
    textVersion_ = v;
    text = StringTable::Format(key, keyArgs);
}

namespace {
// The enum counts row by row, three to a row: MiddleRight is 5, so its column is 5 % 3 = 2, giving
// 1.0, and its row is 5 / 3 = 1, giving 0.5. Reordering the enum breaks both helpers.
float AlignX(UiTextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float AlignYFromTop(UiTextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }
}  // namespace

TextStyle Text::StyleFor(float ppu) const {
    TextStyle s;
    s.fontFile = FontLibrary::Resolve(font.path);
    s.fallbackFile = FontLibrary::FallbackFile();
    s.pixelsPerUnit = ppu;
    s.lineSpacing = lineSpacing > 0 ? lineSpacing : 1.0f;
    s.align = AlignX(alignment);
    s.outlineColor = outlineColor;
    // A thin outline keeps at least one pixel: 0.2 units at scale 1 rounds to 0 and is raised to
    // 1.
    s.outlinePixels = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * ppu))) : 0;
    // The floor of one pixel matters because TextLayout::Build takes a wrap width of 0 as no
    // wrapping.
    if (wrap)
        if (const RectTransform* rt = rectTransform()) s.wrapWidth = std::max(1.0f, rt->rect().width * ppu);
    return s;
}

// Runs are parsed with alpha 1; Draw applies the alpha in its tint, so a fade does not need a new
// picture.
TextLayout Text::LayoutAt(int size, float ppu, const TextStyle& style) const {
    // <size=N> inside the text is relative to the authored size when best fit shrinks it.
    auto runs = RichText::Parse(text, Color(color.r, color.g, color.b, 1), size, bold, richText);
    if (size != fontSize && fontSize > 0)
        for (TextRun& r : runs) r.size = std::max(1, r.size * size / fontSize);
    (void)ppu;
    return TextLayout::Build(runs, style);
}

TextLayout Text::LayoutFor(const std::string& other, float ppu) const {
    // Taking the smaller of the two limits keeps this valid when minSize and maxSize are swapped.
    const int size = bestFit ? std::max(1, std::min(minSize, maxSize)) : fontSize;
    auto runs = RichText::Parse(other, Color(color.r, color.g, color.b, 1), size, bold, richText);
    return TextLayout::Build(runs, StyleFor(ppu));
}

int Text::FittedSize(float ppu) const {
    if (!bestFit) return fontSize;
    const RectTransform* rt = rectTransform();
    if (!rt) return fontSize;
    Rect r = rt->rect();
    TextStyle style = StyleFor(ppu);
    std::ostringstream memo;
    // Names what the search depends on; a new input to the layout or the fit test must be added
    // here, or an outdated size is returned.
    memo << text << '\x1f' << style.fontFile << '|' << style.fallbackFile << '|' << ppu << '|' << r.width << 'x'
         << r.height << '|' << fontSize << '|' << minSize << '|' << maxSize << '|' << wrap << richText << bold << '|'
         << style.lineSpacing << '|' << style.outlinePixels << '|' << style.wrapWidth;
    if (memo.str() == fitMemo_.key) return fitMemo_.size;
    // `best` starts at the low end, so a text that fits at no size still gets the smallest one and
    // overflows.
    int lo = std::max(1, std::min(minSize, maxSize)), hi = std::max(minSize, maxSize);
    // Largest size that fits: the layout grows with the size, so a binary search works.
    int best = lo;
    // Limits of 10 and 60 try 35 first, then 48 if that fits or 22 if not, and need at most six
    // layouts. With wrapping on, width is judged by whether a word was cut.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        TextLayout l = LayoutAt(mid, ppu, style);
        // A size that cuts a word in two does not fit: a smaller one keeps it whole.
        bool fits = l.height <= r.height * ppu + 0.5f && (wrap ? !l.brokeWord : l.width <= r.width * ppu + 0.5f);
        if (fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    fitMemo_ = {memo.str(), best};
    return best;
}

TextLayout Text::Layout(float ppu, TextStyle* styleOut) const {
    TextStyle style = StyleFor(ppu);
    if (styleOut) *styleOut = style;
    return LayoutAt(FittedSize(ppu), ppu, style);
}

Vec2 Text::PreferredSize() const {
    TextStyle style = StyleFor(1);
    // Zero turns wrapping off. At scale 1 pixels equal canvas units; the outline's margin is not
    // part of the result.
    style.wrapWidth = 0;
    TextLayout l = LayoutAt(fontSize, 1, style);
    return {l.width, l.height};
}

// Compares what Draw reads, not the results stored beside it (key, fitted, style) nor `valid`. A
// new input to Draw belongs here too, or the label keeps its old picture.
bool Text::DrawMemo::operator==(const DrawMemo& o) const {
    return text == o.text && font == o.font && bucket == o.bucket && width == o.width && height == o.height &&
           lineSpacing == o.lineSpacing && outlineWidth == o.outlineWidth && fontSize == o.fontSize &&
           minSize == o.minSize && maxSize == o.maxSize && alignment == o.alignment && wrap == o.wrap &&
           richText == o.richText && bold == o.bold && bestFit == o.bestFit && color == o.color &&
           outlineColor == o.outlineColor && fonts == o.fonts;
}

void Text::Draw(UiDrawContext& ctx) {
    RefreshText();
    if (text.empty()) return;
    Color c = DrawColor();
    if (c.a <= 0) return;
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Affine2& m = node()->WorldMatrix();
    float ppu = std::sqrt(m.c * m.c + m.d * m.d);  // pixels per unit along the node's y axis
    // The logarithm and the divisions by `bucket` below need a scale above zero.
    if (ppu <= 1e-4f) return;
    // Rasterise at a whole-number pixel scale step so a popup scaling in does not
    // lay the text out again on every frame of its tween.
    float bucket = std::exp2(std::round(std::log2(ppu) * 8) / 8);
    Rect r = rt->rect();
    DrawMemo in;
    in.text = text;
    in.font = font.path;
    // At scale 1.3, log2 is about 0.379, times 8 rounds to 3, and 2^(3/8) gives a bucket of about
    // 1.297.
    in.bucket = bucket, in.width = r.width, in.height = r.height, in.lineSpacing = lineSpacing;
    in.outlineWidth = outlineWidth, in.fontSize = fontSize, in.minSize = minSize, in.maxSize = maxSize;
    in.alignment = static_cast<int>(alignment), in.wrap = wrap, in.richText = richText, in.bold = bold;
    in.bestFit = bestFit, in.color = Color(color.r, color.g, color.b, 1), in.outlineColor = outlineColor;
    in.fonts = FontLibrary::Generation();
    if (!drawMemo_.valid || !(in == drawMemo_)) {
        in.fitted = FittedSize(bucket);
        in.style = StyleFor(bucket);
        const TextStyle& style = in.style;
        std::ostringstream key;
        // Box height and vertical alignment are left out: they act through the fitted size and the
        // placing below, not on the pixels directly.
        key << text << '\x1f' << style.fontFile << '|' << in.fitted << '|' << bucket << '|' << style.wrapWidth << '|'
            << style.align << '|' << style.lineSpacing << '|' << richText << bold << '|' << color.r << ',' << color.g
            << ',' << color.b << '|' << outlineColor.r << ',' << outlineColor.g << ',' << outlineColor.b << ','
            << outlineColor.a << '|' << style.outlinePixels;
        in.key = key.str();
        in.valid = true;
        drawMemo_ = std::move(in);
    }
    const int fitted = drawMemo_.fitted;
    const TextStyle& style = drawMemo_.style;
    const UiTextCache::Entry& e =
        ctx.texts().Get(drawMemo_.key, [&] { return LayoutAt(fitted, bucket, style).Render(style); });
    if (!e.texture) return;
    // The picture in the rect's units, placed by the alignment.
    float w = e.width / bucket, h = e.height / bucket;
    // The outline's margin is taken out before aligning, so an outline does not shift the letters.
    // With r.x = -100, width 200, w = 84 and pad = 2, centring gives -100 + (200 - 80) * 0.5 - 2 =
    // -42.
    float pad = style.outlinePixels / bucket;
    float x = r.x + (r.width - (w - 2 * pad)) * AlignX(alignment) - pad;
    float yTop = r.y + r.height - (r.height - (h - 2 * pad)) * AlignYFromTop(alignment) + pad;
    UiMesh mesh;
    // The picture's first row is its top while the rect's y grows upwards, hence v runs from 1 at
    // the bottom to 0 at the top.
    mesh.AddQuad({x, yTop - h}, {x + w, yTop}, {0, 1}, {1, 0});
    // The text colour is already in the pixels; multiplying by it again would darken the label.
    Color tint{transitionTint.r, transitionTint.g, transitionTint.b, c.a};
    ctx.DrawMesh(mesh, *node(), e.texture, tint);
}

}  // namespace eng
