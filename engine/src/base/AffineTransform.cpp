/*
 * Builds, combines and inverts 2D affine transforms, and finds the box around a transformed
 * rectangle. A point (x, y) maps to (a * x + c * y + tx, b * x + d * y + ty), and the formulas
 * here all follow from that layout.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

AffineTransform AffineTransform::rotation(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Clockwise in a y-up space.
    return {cosine, -sine, sine, cosine, 0, 0};
}

// The product applies o first and this transform second, so swapping the operands changes the
// result.
AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    const float determinant = a * d - b * c;
    // A collapsed transform (scale 0) has no inverse; identity keeps callers free of NaNs.
    if (determinant == 0 || !std::isfinite(determinant)) return identity();
    const float inv = 1.0f / determinant;
    // The translation is the old one sent through the inverted linear part and negated: scale 2
    // with tx = 10 gives scale 0.5 with tx = -5.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect AffineTransform::applyTurned(const Rect& r) const {
    // Any corner can become the extreme one after a turn, so all four are mapped.
    const Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                             apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
