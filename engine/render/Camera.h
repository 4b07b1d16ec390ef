#pragma once
// An orthographic camera. Its node gives the position (z is ignored for drawing);
// orthographicSize is half the visible height in world units. Screen points are
// pixels with the origin at the bottom-left, as eng::Input reports them; viewport
// points run from (0, 0) at the bottom-left to (1, 1) at the top-right.
//
// Cameras draw in depth order (lowest first); each clears to its background colour
// or not, and draws the renderers on the layers of its culling mask. Camera::main()
// is the enabled camera tagged "MainCamera", else the first one enabled; it also
// answers eng::ScreenMapping for input drivers that speak world coordinates.
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Reflect.h"

namespace eng {

class Renderer;

enum class CameraClearFlags { SolidColor = 0, Depth = 1, Nothing = 2 };

class Camera : public Component {
    GLOAM_COMPONENT(Camera)
public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::FromBytes(224, 224, 224);
    float depth = 0.0f;
    int cullingMask = -1;  // bit n: nodes on layer n
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Beyond a boxed screen (Screen::Boxed) the window shows this renderer (a backdrop)
    // as the main camera sees it, enlarged about the view's centre until it covers the
    // window, under marginTint; none: the margins are plain backgroundColor.
    Ref<Renderer> marginBackdrop;
    Color marginTint = Color(0, 0, 0, 0.4f);
    // Where the view's centre sits from the node's position, in world units (a lens
    // shift): the picture, WorldRect and screen<->world all use ViewCenter(), so code
    // that places the camera's node keeps working while the view is framed around it.
    Vec2 viewOffset;

    static void Reflect(TypeBuilder<Camera>& t);

    static Camera* main();
    // Enabled cameras of the current scene, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    Vec2 Position2D() const;
    // Position2D() + viewOffset: the world point at the middle of the screen.
    Vec2 ViewCenter() const;
    // Width over height of the screen.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    Rect WorldRect() const;
    bool DrawsLayer(int layer) const;

    // z passes through: a screen point's z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float SafeSize() const;
};

}  // namespace eng

GLOAM_ENUM_NAMES(eng::CameraClearFlags, {"SolidColor", 0}, {"Depth", 1}, {"Nothing", 2})
