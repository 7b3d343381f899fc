#pragma once

// A point or size in pixels or design units, and the one conversion every overlay needs.

namespace assetgen {

struct Vec2 {
    double x = 0;
    double y = 0;
};

// Pixel (origin top-left, y down) of the design point `design` (origin bottom-left, y up) inside a
// width x height picture that the scene centres on `centre` with one pixel per design unit.
constexpr Vec2 toPicture(Vec2 design, Vec2 centre, int width, int height)
{
    return {width / 2.0 + (design.x - centre.x), height / 2.0 - (design.y - centre.y)};
}

} // namespace assetgen
