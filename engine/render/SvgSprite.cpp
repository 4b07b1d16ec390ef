/*
 * Parses SVG pictures with librsvg and draws them through cairo into straight-alpha RGBA. Load()
 * reads the file and passes its text to FromText(), which makes the handle and gives it to
 * FromHandle(); that settles the size and takes pivot and border from the text of the root tag.
 * Rasterize() can then be called repeatedly at different scales, with PixelSize() choosing the
 * dimensions. A failed load returns null and fills `why` if given, while a failed draw is logged
 * and still returns a picture.
 */
#include "engine/render/SvgSprite.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

namespace {

// The value of attribute `name` inside the tag text, or empty.
std::string AttributeValue(const std::string& tag, const std::string& name) {
    size_t at = 0;
    // A hit inside a longer name is passed over: a search for "data-pivot" skips "data-pivot-x",
    // because the next character is not '='.
    while ((at = tag.find(name, at)) != std::string::npos) {
        // A whole attribute name: preceded by whitespace, followed by '='.
        bool startOk = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t p = at + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (startOk && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                char quote = tag[p];
                size_t end = tag.find(quote, p + 1);
                if (end != std::string::npos) return tag.substr(p + 1, end - p - 1);
            }
            return {};
        }
        // Moves on by at least the length of the name, so the search cannot find the same hit
        // again.
        at = p;
    }
    return {};
}

// Up to `n` numbers separated by spaces or commas; returns how many were read.
int ParseNumbers(const std::string& text, float* out, int n) {
    // Stream extraction stops at a comma, so "0.5,0" has to become "0.5 0" to give both numbers.
    std::string t = text;
    for (char& c : t)
        if (c == ',') c = ' ';
    std::istringstream in(t);
    int count = 0;
    float v;
    while (count < n && in >> v) {
        // Zero fails the exact count the callers ask for, so one non-finite value discards the
        // whole attribute.
        if (!std::isfinite(v)) return 0;
        out[count++] = v;
    }
    return count;
}

}  // namespace

void SvgSprite::ParseRootAttributes(const std::string& svg, Vec2& pivot, std::array<float, 4>& border) {
    // These defaults, a centred pivot and no border, stay when an attribute is absent or has too
    // few numbers.
    pivot = {0.5f, 0.5f};
    border = {0, 0, 0, 0};
    size_t open = svg.find("<svg");
    if (open == std::string::npos) return;
    size_t close = svg.find('>', open);
    if (close == std::string::npos) return;
    std::string tag = svg.substr(open, close - open);
    std::string pv = AttributeValue(tag, "data-pivot");
    if (!pv.empty()) {
        float v[2];
        if (ParseNumbers(pv, v, 2) == 2) pivot = {v[0], v[1]};
    }
    std::string bd = AttributeValue(tag, "data-border");
    if (!bd.empty()) {
        float v[4];
        // The order is left, top, right, bottom, in picture units, as the sliced draw mode reads
        // them. One negative value rejects all four.
        if (ParseNumbers(bd, v, 4) == 4 && v[0] >= 0 && v[1] >= 0 && v[2] >= 0 && v[3] >= 0)
            border = {v[0], v[1], v[2], v[3]};
    }
}

std::unique_ptr<SvgSprite> SvgSprite::FromHandle(RsvgHandle* handle, const std::string& text, const std::string& name,
                                                 std::string* why) {
    std::unique_ptr<SvgSprite> s(new SvgSprite());
    // The sprite takes over the handle before any check, so an early return of null releases it
    // through the destructor.
    s->handle_ = handle;
    s->name_ = name;
    double w = 0, h = 0;
    // This gives no size when width and height are missing or are percentages. The viewBox then
    // stands in, so "0 0 32 16" makes a picture of 32 by 16.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
        gboolean hasW = FALSE, hasH = FALSE, hasViewBox = FALSE;
        RsvgLength lw{}, lh{};
        RsvgRectangle vb{};
        rsvg_handle_get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasViewBox, &vb);
        if (hasViewBox && vb.width > 0 && vb.height > 0) {
            w = vb.width;
            h = vb.height;
        } else {
            Log::Warn("render") << "sprite " << name << " has no size (no width, height or viewBox); using 100x100";
            w = h = 100;
        }
    }
    // NaN passes the `<= 0` tests above and is caught here, before the size is narrowed to float.
    if (!std::isfinite(w) || !std::isfinite(h) || w > kMaxUnits || h > kMaxUnits) {
        std::ostringstream what;
        what << "the picture is " << w << " x " << h << " units, too large to draw (at most " << kMaxUnits
             << " a side)";
        Log::Warn("render") << "sprite " << name << ": " << what.str() << "; it will not be drawn";
        if (why) *why = what.str();
        return nullptr;
    }
    s->size_ = {static_cast<float>(w), static_cast<float>(h)};
    ParseRootAttributes(text, s->pivot_, s->border_);
    return s;
}

std::unique_ptr<SvgSprite> SvgSprite::Load(const std::filesystem::path& file, std::string* why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (why) *why = "cannot be read";
        return Log::Fail(LogLevel::Warn, "render", "cannot read sprite file " + file.string(), nullptr);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string(), why);
}

std::unique_ptr<SvgSprite> SvgSprite::FromText(const std::string& svg, const std::string& name, std::string* why) {
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
    if (!h) {
        Log::Warn("render") << "sprite " << name << " is not a readable SVG (" << (err ? err->message : "unknown error")
                            << "); it will not be drawn";
        if (why) *why = "not a readable SVG picture";
        // The message belongs to the error object, so it is freed only after the log line has used
        // it.
        if (err) g_error_free(err);
        return nullptr;
    }
    return FromHandle(h, svg, name, why);
}

SvgSprite::~SvgSprite() {
    if (handle_) g_object_unref(handle_);
}

void SvgSprite::PixelSize(float pixelsPerWorldUnit, int& w, int& h) const {
    Vec2 px = WorldSize() * pixelsPerWorldUnit;
    // Both sides share one factor, which keeps the proportions: a longer side at twice kMaxPixels
    // halves both.
    float fit = 1.0f;
    float biggest = std::max(px.x, px.y);
    if (biggest > kMaxPixels) fit = kMaxPixels / biggest;
    // A very thin picture still gets one pixel: 200 by 0.3 becomes 200 by 1.
    w = std::max(1, static_cast<int>(std::lround(px.x * fit)));
    h = std::max(1, static_cast<int>(std::lround(px.y * fit)));
}

RgbaImage SvgSprite::Rasterize(float pixelsPerWorldUnit) const {
    int w = 0, h = 0;
    if (!(pixelsPerWorldUnit > 0) || !std::isfinite(pixelsPerWorldUnit)) pixelsPerWorldUnit = 1;
    PixelSize(pixelsPerWorldUnit, w, h);
    RgbaImage img(w, h);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo reports failure through the status of the surface, not a null pointer, so even a
    // failed one has to be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Log::Warn("render") << "cannot make a " << w << "x" << h << " picture for " << name_;
        cairo_surface_destroy(surface);
        return img;
    }
    cairo_t* cr = cairo_create(surface);
    // Stretched to fill the whole picture: with the pixel size rounded, an
    // aspect-keeping fit would leave a half-transparent seam along one edge, which
    // shows on tiles and keeps full-screen backdrops from counting as opaque.
    cairo_scale(cr, w / static_cast<double>(size_.x), h / static_cast<double>(size_.y));
    // Given in picture units, because the scale set on the context already maps those to pixels.
    RsvgRectangle viewport{0, 0, static_cast<double>(size_.x), static_cast<double>(size_.y)};
    GError* err = nullptr;
    // A failure does not return early; whatever reached the surface is still copied out below.
    if (!rsvg_handle_render_document(handle_, cr, &viewport, &err)) {
        Log::Once(LogLevel::Warn, "render",
                  "sprite " + name_ + " failed to draw (" + (err ? err->message : "unknown error") + ")");
        if (err) g_error_free(err);
    }
    cairo_destroy(cr);
    // Cairo requires a flush before its pixels are read directly, so that pending drawing has
    // reached memory.
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied native-endian ARGB; the picture is straight RGBA,
    // which every SDL renderer (the software one included) blends correctly.
    const unsigned char* src = cairo_image_surface_get_data(surface);
    // Cairo may pad its rows, so source rows advance by this byte count while the destination is
    // packed at w * 4.
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(y) * stride);
        uint8_t* dst = &img.pixels[static_cast<size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            // Divides the alpha back out, rounding to nearest: alpha 128 with stored red 64 gives
            // (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero and alpha 255 needs no
            // change, so both skip this. The cap at 255 keeps a channel larger than its alpha from
            // wrapping in the cast to a byte.
            if (a > 0 && a < 255) {
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            dst[x * 4 + 0] = static_cast<uint8_t>(r);
            dst[x * 4 + 1] = static_cast<uint8_t>(g);
            dst[x * 4 + 2] = static_cast<uint8_t>(b);
            dst[x * 4 + 3] = static_cast<uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    return img;
}

}  // namespace eng
