#pragma once
// The physics world drawn over the picture (--debug-physics): before each picture the
// current scene's shapes, joints and contact points become DebugDraw lines and
// circles, in the physics world's own colours (by body type, triggers apart).
namespace eng {

class PhysicsWorld;

class PhysicsDebugOverlay {
public:
    // Adds the overlay as a DebugDraw source, or takes it away. Installing twice still
    // draws everything once.
    static void SetInstalled(bool on);
    static bool Installed() { return sourceId_ != 0; }
    // Puts `world`'s shapes into this picture's DebugDraw lists.
    static void AddShapes(const PhysicsWorld& world);

    // Radius of a contact point's dot, in world units, so it reads as a dot at any zoom.
    static constexpr float kContactDot = 0.06f;

private:
    static inline int sourceId_ = 0;
};

}  // namespace eng
