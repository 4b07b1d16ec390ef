#pragma once
// Carries each level's ground row on past the playfield, in looks only: a view framed
// between the HUD's bars (LevelFrame) can be wider than the strip a level lays down and
// reach below it, under the bottom bar and the banner. So that the ground never floats
// as an island over the sky, every piece of the ground row gets copies of its own
// picture stacked underneath (each one's grass tucked under the soil of the one above),
// and the outermost pieces get more of them beside them. The copies are children of the
// piece: they carry its look and tint, scale with the win zoom and go with the level.
// They have no colliders; pits between pieces stay pits.
#include "engine/core/Reflect.h"

class Level;

class GroundSkirt : public eng::Component {
    GLOAM_COMPONENT(GroundSkirt)
public:
    // Where every level's grass lies, and how far the copies reach.
    static constexpr float kGrassY = -7.5f;
    static constexpr int kRowsBelow = 8;
    static constexpr int kColumnsBeside = 2;

    static void Reflect(eng::TypeBuilder<GroundSkirt>& t);
    void LateUpdate() override;
    // Adds the copies to one level's ground row; returns how many were added.
    static int Dress(eng::Node& levelRoot);

private:
    eng::RuntimeOnly<eng::Ref<Level>> dressed_;
};
