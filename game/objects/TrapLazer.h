#pragma once
// A laser: a beam traced every frame from its start towards its aim, reflected off
// what it meets (once, by default), drawn by the line renderer and collided by the
// edge collider along the same polyline. The first touch of the player freezes it.
#include <vector>

#include "engine/core/Math.h"
#include "game/objects/Trap.h"

namespace eng {
class EdgeCollider2D;
class LineRenderer;
}  // namespace eng

class TrapLazer : public Trap {
    GLOAM_COMPONENT_DERIVED(TrapLazer, Trap)
public:
    // The kind reads right even on a template that was never activated.
    TrapLazer() { trapType = TrapType::Lazer; }
    eng::Ref<eng::Node> startpoint, directionpoint;
    eng::Ref<eng::EdgeCollider2D> edgeCollider2D;
    eng::Ref<eng::LineRenderer> lineRenderer;
    std::vector<eng::Vec2> targets;
    float maxLength = 20;
    int maxpoint = 2;
    int layerMask = ~0;
    bool isShoot = true;

    static void Reflect(eng::TypeBuilder<TrapLazer>& t);
    void OnCreated() override;
    void Update() override;
    void ActiveTrap() override;
    void Deactivate() override;

    // One trace from `origin` along `direction`; public so tests can trace on demand.
    void Trace(eng::Vec2 origin, eng::Vec2 direction);

private:
    void Draw();
    bool IsOwn(const eng::Collider2D* c) const;
};
