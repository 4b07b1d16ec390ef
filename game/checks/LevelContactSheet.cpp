/*
 * Lays a run of numbered levels out as one image, a grid of shrunken pictures with two lines of
 * text under each. The constructor fixes the grid and paints the whole background, after which
 * cells can be filled in any order, since each number maps to its own place through Cell. Add and
 * AddMissing both paint the cell and then hand over to Label, and numbers outside the run are
 * ignored. TitleOf stands apart from the sheet: it reads a title out of a level file for a caller
 * to pass to Add.
 */
#include "game/checks/LevelContactSheet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/render/TextRasterizer.h"

namespace {

constexpr eng::Rgba8 kBackground{38, 40, 52, 255};
constexpr eng::Rgba8 kEmpty{70, 72, 86, 255};
constexpr eng::Rgba8 kText{240, 240, 236, 255};
constexpr eng::Rgba8 kFaint{170, 172, 184, 255};

// The phone's picture is 540x960: its cell keeps that shape.
constexpr int kPictureW = 540, kPictureH = 960;

void Fill(eng::RgbaImage& img, int x0, int y0, int w, int h, eng::Rgba8 c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) img.Set(x, y, c);
}

// Box-filtered shrink: every cell pixel averages the block of picture pixels it covers.
void Blit(eng::RgbaImage& dst, int dx, int dy, int w, int h, const eng::RgbaImage& src) {
    if (src.empty()) return;
    for (int y = 0; y < h; ++y) {
        // The end is at least one past the start, so a source smaller than the cell repeats pixels
        // instead of leaving n at zero for the division below. Shrinking 960 rows to 320, y = 1
        // averages source rows 3 to 5.
        const int sy0 = y * src.height / h, sy1 = std::max(sy0 + 1, (y + 1) * src.height / h);
        for (int x = 0; x < w; ++x) {
            const int sx0 = x * src.width / w, sx1 = std::max(sx0 + 1, (x + 1) * src.width / w);
            unsigned acc[3] = {0, 0, 0}, n = 0;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx) {
                    eng::Rgba8 p = src.At(sx, sy);
                    acc[0] += p.r;
                    acc[1] += p.g;
                    acc[2] += p.b;
                    ++n;
                }
            dst.Set(dx + x, dy + y, {uint8_t(acc[0] / n), uint8_t(acc[1] / n), uint8_t(acc[2] / n), 255});
        }
    }
}

// White text (as the rasteriser draws it) tinted and laid over the sheet, clipped to `maxW`.
void Text(eng::RgbaImage& dst, int x0, int y0, int maxW, const std::string& text, int px, eng::Rgba8 tint) {
    if (text.empty()) return;
    eng::RgbaImage t = eng::TextRasterizer::Render(text, px);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < std::min(t.width, maxW); ++x) {
            eng::Rgba8 s = t.At(x, y);
            if (s.a == 0) continue;
            eng::Rgba8 d = dst.At(x0 + x, y0 + y);
            // Integer blend by the glyph's alpha: tint 240 over 38 at alpha 128 gives (240 * 128 +
            // 38 * 127) / 255 = 139.
            auto mix = [&](uint8_t a, uint8_t b) { return uint8_t((a * s.a + b * (255 - s.a)) / 255); };
            dst.Set(x0 + x, y0 + y, {mix(tint.r, d.r), mix(tint.g, d.g), mix(tint.b, d.b), 255});
        }
}

}  // namespace

// A last below first is raised to first, so there is at least one cell; columns and shrink are
// held to 1 or more because both are divisors.
LevelContactSheet::LevelContactSheet(int first, int last, int columns, int shrink)
    : first_(first), last_(std::max(first, last)), columns_(std::max(1, columns)) {
    cellW_ = kPictureW / std::max(1, shrink);
    cellH_ = kPictureH / std::max(1, shrink);
    const int count = last_ - first_ + 1;
    // The row count rounds up, and a run shorter than one row narrows the sheet: 25 levels in 10
    // columns take 3 rows, 4 levels take 4 columns and 1 row.
    const int cols = std::min(columns_, count), rows = (count + columns_ - 1) / columns_;
    sheet_ = eng::RgbaImage(kGap + cols * (cellW_ + kGap), kGap + rows * (cellH_ + kLabel + kGap));
    Fill(sheet_, 0, 0, sheet_.width, sheet_.height, kBackground);
}

// Leaves x and y untouched when it returns false. With the default shrink, cells are 180x320, so
// the thirteenth level (i = 12) lands at x = 6 + 2 * 186 = 378, y = 6 + 360 = 366.
bool LevelContactSheet::Cell(int n, int& x, int& y) const {
    if (n < first_ || n > last_) return false;
    const int i = n - first_;
    x = kGap + (i % columns_) * (cellW_ + kGap);
    y = kGap + (i / columns_) * (cellH_ + kLabel + kGap);
    return true;
}

void LevelContactSheet::Label(int n, const std::string& text, const std::string& second) {
    int x, y;
    if (!Cell(n, x, y)) return;
    Text(sheet_, x + 3, y + cellH_ + 1, cellW_ - 6, std::to_string(n) + "  " + text, 15, kText);
    Text(sheet_, x + 3, y + cellH_ + 17, cellW_ - 6, second, 12, kFaint);
}

void LevelContactSheet::Add(int n, const std::string& title, const eng::RgbaImage& picture) {
    int x, y;
    if (!Cell(n, x, y)) return;
    Blit(sheet_, x, y, cellW_, cellH_, picture);
    // A long title goes on two lines, broken at the space nearest its middle.
    std::string a = title, b;
    int w = 0, h = 0;
    // Measured with the number in front, exactly as Label draws it, and against the same width
    // Text clips to.
    if (eng::TextRasterizer::Measure(std::to_string(n) + "  " + title, 15, w, h) && w > cellW_ - 6) {
        const size_t mid = title.size() / 2;
        size_t cut = std::string::npos, best = title.size();
        // The strict comparison keeps the earlier of two equally near spaces. "The Big Red Door"
        // has its middle at 8 and spaces at 3, 7 and 11, so it splits into "The Big" and "Red
        // Door". Without a space the title stays on one line and is clipped.
        for (size_t i = 0; i < title.size(); ++i)
            if (title[i] == ' ' && (i > mid ? i - mid : mid - i) < best) best = (i > mid ? i - mid : mid - i), cut = i;
        if (cut != std::string::npos) a = title.substr(0, cut), b = title.substr(cut + 1);
    }
    Label(n, a, b);
}

void LevelContactSheet::AddMissing(int n, const std::string& why) {
    int x, y;
    if (!Cell(n, x, y)) return;
    Fill(sheet_, x, y, cellW_, cellH_, kEmpty);
    Label(n, "(no level)", why);
}

std::string LevelContactSheet::TitleOf(const std::filesystem::path& levelFile) {
    // A level that does not read has no title; the sheet still shows its picture or
    // says it is missing.
    std::string error;
    std::optional<nlohmann::json> read = eng::JsonFile::Read(levelFile, error);
    if (!read) return {};
    const nlohmann::json& doc = *read;
    const nlohmann::json* comps = nullptr;
    if (auto r = doc.find("root"); r != doc.end() && r->is_object())
        if (auto c = r->find("components"); c != r->end() && c->is_array()) comps = &*c;
    if (!comps) return {};
    for (const auto& c : *comps) {
        if (!c.is_object() || c.value("type", "") != "Level") continue;
        auto f = c.find("fields");
        // A Level component without a string title is passed over and the search goes on, so the
        // first usable title wins.
        if (f != c.end() && f->is_object() && f->contains("strTitle") && (*f)["strTitle"].is_string())
            return (*f)["strTitle"].get<std::string>();
    }
    return {};
}
