#pragma once
// A 2D affine map (a 2x2 linear part and a translation): the world matrix of a
// transform. The projection is orthographic, so a turn about x or y shows as a
// scale of the other axis by the turn's cosine, and the mirror's half turn as a
// flip; a 2D map is all the pictures need.

#include "engine/math/Math.hpp"

namespace vt::engine {

struct Affine2D {
    // | a c tx |
    // | b d ty |
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Affine2D Identity() { return {}; }
    // Translate * rotate(degrees about z) * scale.
    static Affine2D TRS(Vector2 translation, float degrees, Vector2 scale) {
        const float radians = degrees * DegreesToRadians;
        const float cs = std::cos(radians);
        const float sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }
    friend Affine2D operator*(const Affine2D& m, const Affine2D& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx,
                m.b * n.tx + m.d * n.ty + m.ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The inverse map; a degenerate map (a scale of 0) inverts to the identity.
    Affine2D Inverse() const {
        const float det = Determinant();
        if (det == 0) {
            return Identity();
        }
        const float ia = d / det;
        const float ib = -b / det;
        const float ic = -c / det;
        const float id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace vt::engine
