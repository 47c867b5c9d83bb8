#pragma once

#include <algorithm>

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
    // Bounding box of the transformed rectangle. Inline for the unturned case (every tile and
    // most sprites): two x and two y values instead of four corners, each the very sum the
    // corners would give, since the zero terms add nothing.
    Rect apply(const Rect& r) const {
        if (b != 0 || c != 0) return applyTurned(r);
        const float x0 = a * r.getMinX() + tx, x1 = a * r.getMaxX() + tx;
        const float y0 = d * r.getMinY() + ty, y1 = d * r.getMaxY() + ty;
        const float minX = std::min(x0, x1), minY = std::min(y0, y1);
        return {minX, minY, std::max(x0, x1) - minX, std::max(y0, y1) - minY};
    }
    bool operator==(const AffineTransform&) const = default;

private:
    Rect applyTurned(const Rect& r) const;
};

}  // namespace engine
