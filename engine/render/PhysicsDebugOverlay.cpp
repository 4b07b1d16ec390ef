#include "engine/render/PhysicsDebugOverlay.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/DebugShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DebugDraw.h"

namespace eng {

void PhysicsDebugOverlay::SetInstalled(bool on) {
    if (on == Installed()) return;
    if (!on) {
        DebugDraw::RemoveSource(sourceId_);
        sourceId_ = 0;
        return;
    }
    sourceId_ = DebugDraw::AddSource([] {
        // Only a scene that already has a world: drawing must never create one.
        Scene* scene = Scene::Current();
        if (const PhysicsWorld* world = scene ? scene->FindModule<PhysicsWorld>() : nullptr) AddShapes(*world);
    });
}

void PhysicsDebugOverlay::AddShapes(const PhysicsWorld& world) {
    static std::vector<DebugShape> shapes;  // kept between pictures; the overlay redraws every frame
    shapes.clear();
    world.DebugDraw(shapes);
    for (const DebugShape& s : shapes) {
        switch (s.kind) {
            case DebugShape::Kind::Line: DebugDraw::AddLine(s.a, s.b, s.color); break;
            case DebugShape::Kind::Circle: DebugDraw::AddCircle(s.a, s.radius, s.color); break;
            case DebugShape::Kind::Point: {
                // A small cross inside a dot: still visible where shapes overlap.
                float r = s.radius > 0 ? s.radius : kContactDot;
                DebugDraw::AddCircle(s.a, r, s.color);
                DebugDraw::AddLine(s.a - Vec2{r, 0}, s.a + Vec2{r, 0}, s.color);
                DebugDraw::AddLine(s.a - Vec2{0, r}, s.a + Vec2{0, r}, s.color);
                break;
            }
        }
    }
}

}  // namespace eng
