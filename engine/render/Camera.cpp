/*
 * Converts between world units, screen pixels and viewport fractions for an orthographic camera,
 * and tracks the enabled cameras. OnEnable and OnDisable maintain a shared list, from which main()
 * picks the camera that ScreenMapping uses. The conversions rest on ViewCenter and PixelsPerUnit,
 * so a change to either moves drawing rectangles and point mapping together.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/ScreenMapping.h"
#include "engine/platform/Screen.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Camera)

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("marginBackdrop", &Camera::marginBackdrop)
        .Field("marginTint", &Camera::marginTint)
        .Field("viewOffset", &Camera::viewOffset);
}

namespace {

// Enabled cameras of every scene; the lists are short, so lookups just walk them.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// With no current scene, every camera qualifies.
bool InCurrentScene(const Camera* c) {
    Scene* cur = Scene::Current();
    return !cur || c->scene() == cur;
}

// The installed functions look up Camera::main() on each call, so they follow a change of main
// camera or scene without being installed again.
void InstallMapping() {
    // The default mapping of ScreenMapping, for the moments when no camera is enabled.
    auto fallbackToScreen = [](Vec2 w) {
        // The fallback view is 20 units high: at 540x960 a unit is 48 pixels and the world origin
        // lands on (270, 480).
        float unit = static_cast<float>(Screen::height()) / 20.0f;
        return Vec2{Screen::width() * 0.5f + w.x * unit, Screen::height() * 0.5f + w.y * unit};
    };
    auto fallbackToWorld = [](Vec2 s) {
        float unit = static_cast<float>(Screen::height()) / 20.0f;
        return Vec2{(s.x - Screen::width() * 0.5f) / unit, (s.y - Screen::height() * 0.5f) / unit};
    };
    ScreenMapping::Install(
        [fallbackToScreen](Vec2 w) {
            if (Camera* c = Camera::main()) return c->WorldToScreenPoint(Vec3(w)).xy();
            return fallbackToScreen(w);
        },
        [fallbackToWorld](Vec2 s) {
            if (Camera* c = Camera::main()) return c->ScreenToWorldPoint(Vec3(s)).xy();
            return fallbackToWorld(s);
        });
}

}  // namespace

// The first camera tagged "MainCamera" wins; otherwise it is the one enabled earliest. Null when
// the current scene has none enabled.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        if (!InCurrentScene(c)) continue;
        if (c->node()->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (InCurrentScene(c)) out.push_back(c);
    return out;
}

void Camera::OnEnable() {
    auto& list = Enabled();
    // The check keeps a camera from being listed twice if it is enabled again.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    InstallMapping();
}

void Camera::OnDisable() {
    auto& list = Enabled();
    // The list holds raw pointers, so a camera must leave it before it is destroyed.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (list.empty()) ScreenMapping::Reset();
}

// Zero, negative, NaN or infinite sizes become 1e-4, which keeps PixelsPerUnit from dividing by
// zero.
float Camera::SafeSize() const {
    return std::isfinite(orthographicSize) && orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
}

Vec2 Camera::Position2D() const { return node() ? node()->Position().xy() : Vec2{}; }
Vec2 Camera::ViewCenter() const {
    Vec2 p = Position2D();
    // If either component is not finite, the whole offset is ignored.
    if (std::isfinite(viewOffset.x) && std::isfinite(viewOffset.y)) p = p + viewOffset;
    return p;
}
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
// orthographicSize is half the view's height: size 10 on 960 pixels gives 960 / 20 = 48.
float Camera::PixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2.0f * SafeSize()); }

Rect Camera::WorldRect() const {
    // Size 10 at 540x960 has aspect 0.5625, so the rectangle is 11.25 by 20 units.
    float halfH = SafeSize(), halfW = halfH * aspect();
    Vec2 p = ViewCenter();
    return {p.x - halfW, p.y - halfH, 2 * halfW, 2 * halfH};
}

bool Camera::DrawsLayer(int layer) const {
    // Shifting a 32-bit value by an amount outside 0 to 31 is undefined. A mask of 5 draws layers
    // 0 and 2.
    if (layer < 0 || layer > 31) return false;
    return (static_cast<uint32_t>(cullingMask) >> layer) & 1u;
}

// Centred on the origin with size 10 at 540x960, pixel (540, 960) maps to (5.625, 10). The input z
// is a distance from the camera, added to its z.
Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    float ppu = PixelsPerUnit();
    Vec2 p = ViewCenter();
    float camZ = node() ? node()->Position().z : 0;
    return {p.x + (s.x - pixelWidth() * 0.5f) / ppu, p.y + (s.y - pixelHeight() * 0.5f) / ppu, camZ + s.z};
}

// Exact inverse of ScreenToWorldPoint apart from rounding, so the two must change together.
Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
    float ppu = PixelsPerUnit();
    Vec2 p = ViewCenter();
    float camZ = node() ? node()->Position().z : 0;
    return {pixelWidth() * 0.5f + (w.x - p.x) * ppu, pixelHeight() * 0.5f + (w.y - p.y) * ppu, w.z - camZ};
}

// Screen keeps both sizes at 1 or more, so these divisions are defined; z passes through
// unchanged.
Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 w) const { return ScreenToViewportPoint(WorldToScreenPoint(w)); }
Vec3 Camera::ViewportToWorldPoint(Vec3 v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }

}  // namespace eng
