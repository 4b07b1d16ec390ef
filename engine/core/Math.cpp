/*
 * Implements the vector, angle, smoothing and affine matrix calculations that are too long for the
 * header. The functions keep no state of their own; SmoothDamp carries its motion between calls
 * through the caller's velocity. TRS builds a matrix, operator* chains a child's onto its
 * parent's, and Inverse leads back from parent space to local space.
 */
#include "engine/core/Math.h"

#include <limits>

namespace eng {

float Vec2::Angle(Vec2 from, Vec2 to) {
    float denom = std::sqrt(from.SqrLength() * to.SqrLength());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * kRad2Deg;
}

Vec2 Vec2::ClampMagnitude(Vec2 v, float maxLength) {
    float sq = v.SqrLength();
    if (sq > maxLength * maxLength) {
        float l = std::sqrt(sq);
        // Scaling both axes by one factor keeps the direction: (3, 4) limited to 2 is scaled by
        // 2/5 to (1.2, 1.6).
        return v * (maxLength / l);
    }
    return v;
}

namespace Mathf {

float DeltaAngle(float current, float target) {
    // fmod keeps the sign of its argument, hence the two corrections. From 350 to 10 gives -340,
    // then 20; from 10 to 350 gives 340, then -20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta < 0) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself when it is within reach prevents overshoot and lets callers compare
    // for arrival exactly.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed: maxSpeed 10 with smoothTime 0.5 lets at most 5 units
    // count. The target is then moved to match, which is why originalTo is kept for the overshoot
    // test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has passed the real target, from either side; the value then lands on it
    // and the velocity becomes zero.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec2 change = current - target;
    Vec2 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // The limit applies to the length and not to each axis, so a capped move still heads straight
    // for the target.
    change = Vec2::ClampMagnitude(change, maxChange);
    target = current - change;
    Vec2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * exp;
    Vec2 output = target + (change + temp) * exp;
    Vec2 origMinusCurrent = originalTo - current;
    Vec2 outMinusOrig = output - originalTo;
    // A positive dot product means the output lies beyond the target in the direction of travel.
    if (Vec2::Dot(origMinusCurrent, outMinusOrig) > 0) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : Vec2{};
    }
    return output;
}

float RoundToEven(float v) { return std::nearbyint(v); }

}  // namespace Mathf

Affine2 Affine2::TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    Affine2 m;
    // Scale is applied first, then rotation, then translation. With 90 degrees and scale (2, 1),
    // the point (1, 0) becomes (0, 2) before t is added.
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 m;
    // The product applies o first and this second, so a world matrix is parent * local.
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
}

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    // A matrix squashed flat, for example by a zero scale, has no inverse; the identity is
    // returned instead of dividing by almost zero.
    if (std::fabs(det) < 1e-12f) return Affine2{};
    float inv = 1.0f / det;
    Affine2 m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // The translation goes back through the inverted axes, so m.a to m.d must be set first. Scale
    // 2 with tx 4 gives m.a 0.5 and tx -2, which maps 4 back to 0.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

}  // namespace eng
