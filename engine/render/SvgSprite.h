#pragma once
// One SVG picture loaded from disk: its size in world units (100 SVG user units
// are one world unit), its pivot and its nine-slice border, and the document kept
// parsed so that rasterising at another scale does not read the file again.
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RgbaImage.h"

typedef struct _RsvgHandle RsvgHandle;

namespace eng {

class SvgSprite {
public:
    static constexpr float kUnitsPerWorldUnit = 100.0f;
    // The largest side we rasterise to; beyond it a picture is drawn scaled up.
    static constexpr int kMaxPixels = 4096;
    // A picture larger than this many SVG units a side (650 world units) is refused:
    // squeezed into kMaxPixels it would draw as a smear, if cairo could make it at all.
    static constexpr double kMaxUnits = 65536;

    // nullptr (with a log line naming the file) when the file is missing or not SVG.
    // nullptr (after one log line, also given in `why`) when it cannot be drawn.
    static std::unique_ptr<SvgSprite> Load(const std::filesystem::path& file, std::string* why = nullptr);
    // From SVG text, for tests and generated pictures; `name` is used in log lines.
    static std::unique_ptr<SvgSprite> FromText(const std::string& svg, const std::string& name, std::string* why = nullptr);
    ~SvgSprite();
    SvgSprite(const SvgSprite&) = delete;
    SvgSprite& operator=(const SvgSprite&) = delete;

    // In SVG user units.
    Vec2 SizeInUnits() const { return size_; }
    Vec2 WorldSize() const { return size_ / kUnitsPerWorldUnit; }
    // Fractions of the size, from the left and from the bottom; (0.5, 0.5) by default.
    Vec2 Pivot() const { return pivot_; }
    // Left, top, right, bottom in user units; all zero when the file has none.
    const std::array<float, 4>& Border() const { return border_; }
    bool HasBorder() const { return border_[0] > 0 || border_[1] > 0 || border_[2] > 0 || border_[3] > 0; }
    const std::string& Name() const { return name_; }

    // Pixel size at `pixelsPerWorldUnit`, at least 1x1 and at most kMaxPixels a side.
    void PixelSize(float pixelsPerWorldUnit, int& w, int& h) const;
    RgbaImage Rasterize(float pixelsPerWorldUnit) const;

    // Reads data-pivot="px py" and data-border="l t r b" from the root element.
    static void ParseRootAttributes(const std::string& svg, Vec2& pivot, std::array<float, 4>& border);

private:
    SvgSprite() = default;
    static std::unique_ptr<SvgSprite> FromHandle(RsvgHandle* handle, const std::string& text, const std::string& name,
                                                 std::string* why);
    RsvgHandle* handle_ = nullptr;
    std::string name_;
    Vec2 size_{1, 1};
    Vec2 pivot_{0.5f, 0.5f};
    std::array<float, 4> border_{0, 0, 0, 0};
};

}  // namespace eng
