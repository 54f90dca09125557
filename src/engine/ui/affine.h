#pragma once
/// A 2D affine transform (rotation, scale and translation): how the interface places a rectangle's own units
/// in its parent's, and finally in window pixels.
#include <cmath>

#include "engine/core/math.h"

namespace engine {

struct Affine2 {
    Vec2 x{1, 0};  ///< Image of the unit x axis.
    Vec2 y{0, 1};  ///< Image of the unit y axis.
    Vec2 t{0, 0};  ///< Image of the origin.

    Vec2 Apply(Vec2 p) const { return x * p.x + y * p.y + t; }
    Vec2 ApplyVector(Vec2 v) const { return x * v.x + y * v.y; }
    /// This transform after `inner`: (a * b).Apply(p) == a.Apply(b.Apply(p)).
    Affine2 operator*(const Affine2& inner) const {
        return {ApplyVector(inner.x), ApplyVector(inner.y), Apply(inner.t)};
    }
    static Affine2 Translate(Vec2 d) { return {{1, 0}, {0, 1}, d}; }
    static Affine2 Scale(Vec2 s) { return {{s.x, 0}, {0, s.y}, {0, 0}}; }
    /// Counter-clockwise by `degrees` with y up.
    static Affine2 Rotate(float degrees) {
        const float r = degrees * kPi / 180.0f;
        const float c = std::cos(r), s = std::sin(r);
        return {{c, s}, {-s, c}, {0, 0}};
    }
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The mean length that one unit becomes.
    float UniformScale() const { return std::sqrt(std::abs(Determinant())); }
    bool Invert(Affine2& out) const {
        const float d = Determinant();
        if (std::abs(d) < 1e-12f) return false;
        const float inv = 1.0f / d;
        out.x = Vec2(y.y, -x.y) * inv;
        out.y = Vec2(-y.x, x.x) * inv;
        out.t = -(out.x * t.x + out.y * t.y);
        return true;
    }
};

}  // namespace engine
