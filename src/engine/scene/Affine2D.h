// A 2D affine transform (rotation, scale, translation) in column form: x' = a x + c y + tx,
// y' = b x + d y + ty. Transforms, cameras and the render pass chain these.
#pragma once

#include "engine/base/Vector.h"

#include <cmath>

namespace engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Identity() { return {}; }
    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise by `degrees` with y up.
    static Affine2D Rotation(float degrees) {
        const float r = degrees * (3.14159265358979f / 180.0f);
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation * Rotation * Scale, the local matrix of a transform.
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s) {
        if (degrees == 0) // most objects: no trigonometry, the same values
            return {s.x, 0, 0, s.y, t.x, t.y};
        const float r = degrees * (3.14159265358979f / 180.0f);
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }

    // (*this) applied after `o`.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The inverse; a degenerate (zero-scale) matrix inverts to the zero matrix rather than to NaNs.
    Affine2D Inverse() const {
        const float det = Determinant();
        if (det == 0) {
            return {0, 0, 0, 0, 0, 0};
        }
        const float inv = 1.0f / det;
        const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

} // namespace engine
