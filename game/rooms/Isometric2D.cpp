/*
 * Sets a renderer's sorting order from its node's height and an offset, on enabling and, with
 * runOnUpdate, on each update.
 */
#include "game/rooms/Isometric2D.h"

#include "engine/core/Node.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "game/rooms/RoomRules.h"

GLOAM_DEFINE_COMPONENT(Isometric2D)

void Isometric2D::Reflect(eng::TypeBuilder<Isometric2D>& t) {
    t.Field("offset", &Isometric2D::offset).Field("runOnUpdate", &Isometric2D::runOnUpdate);
}

void Isometric2D::OnEnable() {
    // Looked up at each enabling; without a renderer Sort does nothing.
    thisRenderer = GetComponent<eng::Renderer>();
    Sort();
}

void Isometric2D::Update() {
    if (runOnUpdate) Sort();
}

void Isometric2D::Sort() {
    if (eng::Renderer* r = thisRenderer.Get()) r->sortingOrder = RoomRules::SortingOrder(node()->Position().y, offset);
}
