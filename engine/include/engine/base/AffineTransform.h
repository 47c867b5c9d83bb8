#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise rotation in degrees, as nodes rotate.
    static AffineTransform rotation(float degrees);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * other) applies other first, then this.
    AffineTransform operator*(const AffineTransform& other) const;
    AffineTransform inverse() const;
    Rect apply(const Rect& r) const;  // bounding box of the transformed rectangle
    bool operator==(const AffineTransform&) const = default;
};

}  // namespace engine
