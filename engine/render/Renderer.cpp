/*
 * Numbers renderers from one shared counter, the final tie-break in draw order, and resolves their
 * sorting layer by name.
 */
#include "engine/render/Renderer.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/SortingLayers.h"

namespace eng {

GLOAM_DEFINE_COMPONENT(Renderer)

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Field("sortingLayerName", &Renderer::sortingLayerName).Field("sortingOrder", &Renderer::sortingOrder);
}

Renderer::Renderer() : creation_(next_++) {}

// A copy takes a fresh number, so on a tie it draws after its source.
Renderer::Renderer(const Renderer& o)
    : Component(o), sortingLayerName(o.sortingLayerName), sortingOrder(o.sortingOrder), creation_(next_++) {}

int Renderer::SortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName); }

}  // namespace eng
