#pragma once
// Marks a falling body: set when the character lets go, cleared by its first collision.
#include "engine/core/Reflect.h"

class Sensor : public eng::Component {
    GLOAM_COMPONENT(Sensor)
public:
    bool enable = false;
    static void Reflect(eng::TypeBuilder<Sensor>& t);
    void OnCollisionEnter2D(const eng::Collision2D& /*collision*/) override {
        if (enable) enable = false;
    }
};
