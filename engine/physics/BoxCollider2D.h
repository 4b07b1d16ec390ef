#pragma once
// An axis-aligned box of `size` around the offset, in the node's frame.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
    GLOAM_COMPONENT_DERIVED(BoxCollider2D, Collider2D)
public:
    static void Reflect(TypeBuilder<BoxCollider2D>& t);
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);

protected:
    void Describe(std::vector<ColliderShape>& out, const Affine2& toBody, float radiusScale) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace eng
