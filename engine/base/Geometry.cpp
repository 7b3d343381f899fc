/*
 * Computes bounding boxes and inverses for affine transforms.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace kite {

Rect AffineTransform::apply(const Rect& r) const
{
    const Vec2 corners[4] = {apply(Vec2{r.minX(), r.minY()}), apply(Vec2{r.maxX(), r.minY()}),
                             apply(Vec2{r.minX(), r.maxY()}), apply(Vec2{r.maxX(), r.maxY()})};
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransform::inverted() const
{
    const float det = a * d - b * c;
    if (det == 0.f)
        return identity();
    const float inv = 1.f / det;
    // Scale 2 with tx 6 has det 4, giving scale 0.5 and tx (0 - 2*6) / 4 = -3.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

} // namespace kite
