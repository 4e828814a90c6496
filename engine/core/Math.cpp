// Math of the 2-D engine: transforms and colour conversion.
#include "core/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

// Builds, combines and inverts affine transforms, bounds transformed rects and turns float colours
// into bytes. Nothing is shared between calls; each result comes from the operands alone.
float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

AffineTransform AffineTransform::rotationDegrees(float degrees) {
    // The minus sign makes positive angles clockwise with y up: 90 gives sn = -1, so (0, 1) lands
    // on (1, 0).
    const float radians = -degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 p[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                       apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    // Rotation can make any corner the extreme one, so all four are compared.
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::operator*(const AffineTransform& n) const {
    // Order matters: scaling by 2 times translation (3, 0) gives tx = 6, the reverse gives 3.
    return {a * n.a + c * n.b, b * n.a + d * n.b,        a * n.c + c * n.d,
            b * n.c + d * n.d, a * n.tx + c * n.ty + tx, b * n.tx + d * n.ty + ty};
}

AffineTransform AffineTransform::inverted() const {
    if (!isInvertible()) return identity();
    const float det = a * d - b * c;
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Color4B Color4F::toBytes() const {
    auto byte = [](float v) {
        // Clamping first keeps the rounded value within 0 to 255; 0.5 becomes 128.
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace eng
