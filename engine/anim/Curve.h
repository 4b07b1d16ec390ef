#pragma once
// How a key blends into the next one: straight, held until the next key, or along
// one of the tween eases (so animators and tweens share one vocabulary of motion).
#include <string>

#include "engine/tween/Ease.h"

namespace eng {

struct Curve {
    enum class Kind { Linear, Stepped, Eased };
    Kind kind = Kind::Linear;
    Ease ease = Ease::Linear;

    // Progress between two keys for u in [0, 1].
    float Apply(float u) const {
        switch (kind) {
            case Kind::Stepped: return 0.0f;
            case Kind::Eased: return EaseEvaluate(ease, u);
            case Kind::Linear: break;
        }
        return u;
    }
    // "linear", "stepped" or an ease name ("OutBack"); false for anything else.
    static bool FromName(const std::string& name, Curve& out) {
        if (name == "linear" || name == "Linear") { out = {}; return true; }
        if (name == "stepped") { out = {Kind::Stepped, Ease::Linear}; return true; }
        Ease e;
        if (EaseFromName(name.c_str(), e)) { out = {Kind::Eased, e}; return true; }
        return false;
    }
};

}  // namespace eng
