#pragma once
// Base of everything that draws into the world: sprites, lines, particles, labels.
// Draw order is the sorting layer, then the order in the layer, then creation.
#include <cstdint>
#include <string>

#include "engine/core/Reflect.h"

namespace eng {

class RenderContext;

class Renderer : public Component {
    GLOAM_COMPONENT(Renderer)
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    static void Reflect(TypeBuilder<Renderer>& t);

    Renderer();
    Renderer(const Renderer& o);

    int SortingLayerIndex() const;
    // Increases with every renderer made (clones included), so equal layers and
    // orders still draw in a stable, predictable order.
    uint64_t CreationIndex() const { return creation_; }

    virtual void Draw(RenderContext& ctx) = 0;

private:
    uint64_t creation_;
    static inline uint64_t next_ = 1;
};

}  // namespace eng
