#pragma once
// One flying coin icon. A flight is either a curve onto a target node (a quadratic
// Bezier through a control point set off to one side, so a burst of icons fans out) or
// a straight glide to a point; starting a flight replaces the one in progress. Flights
// run on real time: a payout lands while the game is paused behind a popup.
#include <functional>

#include "engine/core/Reflect.h"

class ObjFly : public eng::Component {
    GLOAM_COMPONENT(ObjFly)
public:
    static constexpr float kSideFactor = 0.9f;    // odd icons: towards this share of the target's x
    static constexpr float kMiddleFactor = 0.6f;  // even icons: this share of the two x values' sum
    static constexpr float kRiseFactor = 2.0f / 3.0f;

    // The point the fan's x and y are measured from (the screen centre for icons on a
    // canvas, whose node space is screen pixels); the manager sets it on launch.
    eng::Vec2 origin{0, 0};

    static void Reflect(eng::TypeBuilder<ObjFly>& t);

    // Curves onto `target` over `duration` seconds, following it if it moves, and calls
    // `callBack` on arrival. `index` picks the side of the curve (odd and even differ).
    void FlyTo(eng::Ref<eng::Node> target, float duration, std::function<void()> callBack, int index);
    // Straight to `position` with a cubic ease-out; duration 0 settles on the next frame.
    void FlyTo(eng::Vec3 position, float duration, std::function<void()> callBack);
    void FlySlowDownTo(eng::Vec3 position, float duration) { FlyTo(position, duration, {}); }
    bool IsFlying() const { return coFly_->kind != Kind::None; }

    // The control point of a curve from `from` to `to` for icon `index`, both measured
    // from `origin`.
    static eng::Vec2 ControlPoint(eng::Vec2 from, eng::Vec2 to, int index, eng::Vec2 origin);

    void Update() override;

private:
    enum class Kind { None, Curve, Straight };
    struct Flight {
        Kind kind = Kind::None;
        float t = 0;
        float duration = 0;
        eng::Vec2 from{0, 0};
        eng::Vec2 control{0, 0};
        eng::Vec3 end{0, 0, 0};
        eng::Ref<eng::Node> target;
        std::function<void()> callBack;
    };
    // The flight in progress; a copied icon starts with none.
    eng::RuntimeOnly<Flight> coFly_;
};
