/*
 * Turns styled runs into positioned lines, and those into a picture, using SDL_ttf. Build decodes
 * the runs into glyphs, chooses the main or fallback font for each, wraps them greedily and joins
 * neighbours of equal style into pieces measured as whole strings. Render draws the pieces,
 * outlines before fills, and needs the style Build was given. Positions are pixels from the top
 * left, with y growing downwards. Font handles carry weight and outline as state, so the weight is
 * set before measuring or drawing and the outline is reset after use.
 */
#include "engine/ui/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/ui/FontLibrary.h"

namespace eng {

namespace {

// One decoded code point with the font chosen for it. Lines hold indices into the glyph list, not
// copies. The advance stays 0 for a newline or when the font cannot be opened.
struct Glyph {
    uint32_t cp;
    std::string font;
    int px;
    bool bold;
    Color color;
    float advance;
};

// Setting a style makes SDL_ttf drop its cached glyphs, so it is set only when it differs.
void SetBold(TTF_Font* f, bool bold) {
    int want = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (TTF_GetFontStyle(f) != want) TTF_SetFontStyle(f, want);
}

// Composites a white glyph surface, tinted, over the picture at (x, y) from the top.
void Blit(RgbaImage& img, SDL_Surface* s, int x0, int y0, Color tint) {
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, which the
    // indexing below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        int ty = y0 + y;
        if (ty < 0 || ty >= img.height) continue;
        // Rows are stepped by pitch, not by width times 4, because SDL may pad them.
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            int tx = x0 + x;
            if (tx < 0 || tx >= img.width) continue;
            float sa = row[x * 4 + 3] / 255.0f * tint.a;
            if (sa <= 0) continue;
            uint8_t* d = &img.pixels[(static_cast<size_t>(ty) * img.width + tx) * 4];
            float da = d[3] / 255.0f;
            // Source-over blending on colours not multiplied by alpha, hence the division by the
            // resulting alpha. White at 0.5 over black at 0.5 gives alpha 0.75 and colour 0.5 /
            // 0.75 = 0.667, stored as 170.
            float oa = sa + da * (1 - sa);
            float src[3] = {row[x * 4] / 255.0f * tint.r, row[x * 4 + 1] / 255.0f * tint.g, row[x * 4 + 2] / 255.0f * tint.b};
            for (int c = 0; c < 3; ++c) {
                float dc = d[c] / 255.0f;
                float oc = oa > 0 ? (src[c] * sa + dc * da * (1 - sa)) / oa : 0;
                d[c] = static_cast<uint8_t>(std::lround(std::clamp(oc, 0.0f, 1.0f) * 255));
            }
            d[3] = static_cast<uint8_t>(std::lround(std::clamp(oa, 0.0f, 1.0f) * 255));
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

std::vector<uint32_t> TextLayout::DecodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; a continuation byte in this place gives 0.
        // For C3 A9 the length is 2, the mask 0x1F leaves 3, and (3 << 6) | 0x29 is U+00E9.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);  // a broken byte shows as a replacement mark, never a crash
            ++i;
            continue;
        }
        uint32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so a good character right after a broken lead survives: C3
            // 41 becomes the mark followed by "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// The reverse of DecodeUtf8, used to rebuild strings for SDL_ttf from code points: U+00E9 becomes
// C3 A9.
void TextLayout::AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Covers Chinese characters, kana, Hangul syllables and full-width forms, with their punctuation.
// Code points above U+FFFF are not included, so they wrap like letters of a word.
bool TextLayout::BreaksAnywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

namespace {
// A run of one font, size and weight as the renderer draws it; `drawn` is false when
// the font cannot be opened (nothing is drawn then either).
struct RunSize {
    bool drawn = false;
    int width = 0, height = 0, ascent = 0;
};

RunSize SizeOfRun(const std::string& font, int px, bool bold, const std::string& text) {
    RunSize r;
    TTF_Font* f = FontLibrary::Open(font, px);
    if (!f) return r;
    r.drawn = true;
    SetBold(f, bold);
    r.ascent = TTF_FontAscent(f);
    // A failed measurement leaves a zero size, but `drawn` stays true because the font did open.
    if (TTF_SizeUTF8(f, text.c_str(), &r.width, &r.height) != 0) r.width = r.height = 0;
    return r;
}

// The width the renderer gives these glyphs (and `extra`, if any) drawn as one line:
// runs of the same font, size and weight are measured as whole strings.
float MeasuredWidth(const std::vector<Glyph>& glyphs, const std::vector<size_t>& line, size_t extra) {
    // `extra` is one more glyph index to try at the line's end; an index past the list means none.
    float width = 0;
    std::string text;
    const Glyph* style = nullptr;
    // Measures the text gathered so far in the style it was gathered with, so it must run before
    // `style` moves on, and once more after the last glyph.
    auto flush = [&] {
        if (style && !text.empty()) width += static_cast<float>(SizeOfRun(style->font, style->px, style->bold, text).width);
        text.clear();
    };
    auto add = [&](const Glyph& g) {
        if (style && (style->font != g.font || style->px != g.px || style->bold != g.bold)) flush();
        style = &g;
        TextLayout::AppendUtf8(text, g.cp);
    };
    for (size_t k : line) add(glyphs[k]);
    if (extra < glyphs.size()) add(glyphs[extra]);
    flush();
    return width;
}
}  // namespace

TextLayout TextLayout::Build(const std::vector<TextRun>& runs, const TextStyle& style) {
    TextLayout out;
    std::string mainFile = style.fontFile.empty() ? FontLibrary::DisplayFile() : style.fontFile;
    std::string fallback = style.fallbackFile.empty() ? FontLibrary::FallbackFile() : style.fallbackFile;
    std::vector<Glyph> glyphs;
    int basePx = 1;
    for (const TextRun& r : runs) {
        int px = std::max(1, static_cast<int>(std::lround(r.size * style.pixelsPerUnit)));
        // The largest pixel size among the runs, at least 1; it later gives empty lines their
        // height.
        basePx = std::max(basePx, px);
        TTF_Font* mainFont = FontLibrary::Open(mainFile, px);
        TTF_Font* fbFont = fallback.empty() ? nullptr : FontLibrary::Open(fallback, px);
        for (uint32_t cp : DecodeUtf8(r.text)) {
            Glyph g{cp, mainFile, px, r.bold, r.color, 0};
            TTF_Font* f = mainFont;
            // The fallback is used only when it has the character and the main font does not. A
            // character neither has stays with the main font.
            if (cp != '\n' && f && !TTF_GlyphIsProvided32(f, cp) && fbFont && TTF_GlyphIsProvided32(fbFont, cp)) {
                f = fbFont;
                g.font = fallback;
            }
            if (f && cp != '\n') {
                // The weight is set before the metrics are read, since bold can change the
                // advance.
                SetBold(f, r.bold);
                int minx, maxx, miny, maxy, adv = 0;
                if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) g.advance = static_cast<float>(adv);
            }
            glyphs.push_back(g);
        }
    }

    // Greedy wrapping at spaces and at characters of scripts without spaces.
    std::vector<std::vector<size_t>> lineGlyphs(1);
    float lineWidth = 0;
    size_t lastBreak = SIZE_MAX;  // index in the current line after which we may break
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        // The newline itself is not stored, so "a\n\nb" gives three lines with an empty one
        // between.
        if (g.cp == '\n') {
            lineGlyphs.emplace_back();
            lineWidth = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        auto& line = lineGlyphs.back();
        // A space never starts a wrap, and a line's first glyph is accepted whatever its width, so
        // a narrow box cannot produce endless empty lines. With a wrap width of 100, a sum up to
        // 85 is accepted without measuring the string.
        bool space = g.cp == ' ';
        // The sum of advances runs a little short of what the font draws (kerning,
        // hinting, overhang), so near the edge the line is measured as it will be drawn.
        bool over = style.wrapWidth > 0 && !space && !line.empty() &&
                    (lineWidth + g.advance > style.wrapWidth ||
                     (lineWidth + g.advance > style.wrapWidth * 0.85f && MeasuredWidth(glyphs, line, i) > style.wrapWidth));
        if (over) {
            std::vector<size_t> carry;
            // brokeWord is set only when neither neighbour of the break belongs to a script that
            // breaks anywhere; best fit and the lint read it as text that does not fit.
            if (BreaksAnywhere(g.cp) || lastBreak == SIZE_MAX) {
                // Break right here (also a single word wider than the line).
                if (!BreaksAnywhere(g.cp) && !BreaksAnywhere(glyphs[line.back()].cp)) out.brokeWord = true;
            } else {
                // The unfinished word moves down. In "go home" overflowing at "m", lastBreak is 2,
                // so "ho" is carried over and "go " stays, losing its space below.
                carry.assign(line.begin() + static_cast<long>(lastBreak) + 1, line.end());
                line.resize(lastBreak + 1);
            }
            while (!line.empty() && glyphs[line.back()].cp == ' ') line.pop_back();
            lineGlyphs.push_back(carry);
            lineWidth = 0;
            for (size_t k : carry) lineWidth += glyphs[k].advance;
            // The carried glyphs all came after the last break, so none of them offers a new one.
            lastBreak = SIZE_MAX;
        }
        // Fetched again because push_back may have moved the lines and left `line` dangling, and
        // because the current line may be a new one.
        auto& cur = lineGlyphs.back();
        if (space && cur.empty() && lineGlyphs.size() > 1 && style.wrapWidth > 0) continue;  // no leading space after a wrap
        cur.push_back(i);
        lineWidth += g.advance;
        // The break falls after this glyph, so a space stays on the line it ends.
        if (space || BreaksAnywhere(g.cp)) lastBreak = cur.size() - 1;
    }

    TTF_Font* baseFont = FontLibrary::Open(mainFile, basePx);
    float y = 0, inkBottom = 0;
    for (auto& lg : lineGlyphs) {
        Line line;
        // The tallest font on the line sets the baseline and height that its pieces share.
        float ascent = 0, height = 0;
        for (size_t k : lg)
            if (TTF_Font* f = FontLibrary::Open(glyphs[k].font, glyphs[k].px)) {
                ascent = std::max(ascent, static_cast<float>(TTF_FontAscent(f)));
                height = std::max(height, static_cast<float>(TTF_FontLineSkip(f)));
            }
        // An empty line has no glyph to take a height from, so it uses the main font at the
        // largest size.
        if (height == 0 && baseFont) {
            ascent = static_cast<float>(TTF_FontAscent(baseFont));
            height = static_cast<float>(TTF_FontLineSkip(baseFont));
        }
        for (size_t k : lg) {
            const Glyph& g = glyphs[k];
            bool same = !line.pieces.empty() && line.pieces.back().font == g.font && line.pieces.back().pixelSize == g.px &&
                        line.pieces.back().bold == g.bold && line.pieces.back().color == g.color;
            if (!same) line.pieces.push_back(Piece{"", g.font, g.px, g.bold, g.color, 0});
            AppendUtf8(line.pieces.back().text, g.cp);
        }
        // Pieces are placed by the size the renderer gives their whole string: the sum
        // of rounded glyph advances runs short of it (hinting, kerning, the last
        // glyph's overhang), and a picture sized by that sum cuts the line's end off.
        // Likewise a piece's picture can reach below the line skip (descenders).
        float x = 0, bottom = 0;
        for (Piece& p : line.pieces) {
            p.x = x;
            RunSize r = SizeOfRun(p.font, p.pixelSize, p.bold, p.text);
            // A smaller font starts lower to share the baseline: with a line ascent of 30, a piece
            // of ascent 20 and height 28 reaches down to 38.
            if (r.drawn) bottom = std::max(bottom, ascent - static_cast<float>(r.ascent) + static_cast<float>(r.height));
            x += static_cast<float>(r.width);
        }
        line.width = x;
        line.ascent = ascent;
        // Spacing changes the step to the next line only; the glyphs and the baseline within the
        // line stay put.
        line.height = height * style.lineSpacing;
        line.y = y;
        inkBottom = std::max(inkBottom, y + bottom);
        y += line.height;
        out.width = std::max(out.width, x);
        out.lines.push_back(std::move(line));
    }
    // Keeps ink below the last line's step inside the picture: one line with a skip of 40, ink
    // down to 40 and spacing 0.5 has y = 20 but height 40.
    out.height = std::max(y, inkBottom);
    // This needs its own pass, as the widest line is known only now. Lines are aligned to that
    // width, not to the wrap width.
    for (Line& l : out.lines) {
        float shift = (out.width - l.width) * style.align;
        for (Piece& p : l.pieces) p.x += shift;
    }
    return out;
}

RgbaImage TextLayout::Render(const TextStyle& style) const {
    int pad = std::max(0, style.outlinePixels);
    int w = static_cast<int>(std::ceil(width)) + pad * 2 + 2;
    int h = static_cast<int>(std::ceil(height)) + pad * 2;
    // Text made only of newlines has height but no width, and gives an empty picture.
    if (width <= 0 || height <= 0) return {};
    RgbaImage img(w, h);
    // Pass 0 draws the outlines and pass 1 the fills; without an outline only pass 1 runs.
    // Finishing all outlines first keeps one piece's outline from covering its neighbour's
    // letters.
    for (int pass = pad > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const Line& l : lines)
            for (const Piece& p : l.pieces) {
                TTF_Font* f = FontLibrary::Open(p.font, p.pixelSize);
                if (!f || p.text.empty()) continue;
                SetBold(f, p.bold);
                bool outline = pass == 0;
                if (outline) TTF_SetFontOutline(f, pad);
                // Rendered white so that Blit's multiplication yields exactly the tint.
                SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.text.c_str(), SDL_Color{255, 255, 255, 255});
                // The outline is reset before the ascent is read below and before the font is used
                // again, since it would alter later measuring and drawing.
                if (outline) TTF_SetFontOutline(f, 0);
                if (!s) continue;
                // l.y + l.ascent is the baseline; subtracting this font's own ascent gives the top
                // of its surface.
                int top = static_cast<int>(std::lround(l.y + l.ascent - TTF_FontAscent(f)));
                // An outlined surface is larger by `pad` on each side, so it starts `pad` further
                // left and up than the fill, which centres the fill on it.
                int x = static_cast<int>(std::lround(p.x)) + pad - (outline ? pad : 0);
                int y = top + pad - (outline ? pad : 0);
                Color tint = outline ? style.outlineColor : p.color;
                // A translucent piece gets an equally faded outline.
                if (outline) tint.a *= p.color.a;
                Blit(img, s, x, y, tint);
                SDL_FreeSurface(s);
            }
    }
    return img;
}

}  // namespace eng
