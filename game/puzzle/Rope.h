#pragma once
// A rope from a fixed start to the player that wraps around obstacles it meets and
// unwraps when the way back is clear.
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"

class Rope : public eng::Component {
    GLOAM_COMPONENT(Rope)
public:
    eng::Ref<eng::Node> player, startPos;
    eng::Ref<eng::LineRenderer> rope;
    eng::Ref<eng::EdgeCollider2D> edgeCollider2D;
    int collMask = ~0;
    std::vector<eng::Vec3> ropePositions;

    static void Reflect(eng::TypeBuilder<Rope>& t);
    void Awake() override;
    void Update() override;

private:
    void Rebuild();
    void WrapCheck();
    void UnwrapCheck();
};
