#pragma once

// Draws the zorbu of a scene from its pose (Zorbu.h). Overlay pictures of other modules can use the
// same outlines (headPath, bodyPath) to clip dirt, foam or dresses to the character exactly.

#include "Vec2.h"
#include "Zorbu.h"

#include <cairo.h>

namespace assetgen::zorbu {

// A picture that the scene centres on `centre`, one pixel per design unit.
struct Frame {
    Vec2 centre;
    int width = 0;
    int height = 0;

    constexpr Vec2 px(Vec2 design) const { return toPicture(design, centre, width, height); }
};

// The frame of the scene's character picture itself.
constexpr Frame characterFrame(const Pose& pose) { return { pose.position, pose.width, pose.height }; }
// The frame of the scene's blinking-eyes picture.
constexpr Frame eyesFrame(const Pose& pose) { return { pose.eyesPosition, pose.eyesWidth, pose.eyesHeight }; }

// Closed sub-paths of the fluffy head (without the ears) and the pear-shaped body, in the pixels
// of `frame`.
void headPath(cairo_t* cr, const Pose& pose, const Frame& frame);
void bodyPath(cairo_t* cr, const Pose& pose, const Frame& frame);

struct Look {
    bool wave = false; // the right arm raised, waving
    bool scalpOnly = false; // a smooth head top, for a head that gets its hair from strands
    bool bust = false; // a close-up: no feet, tail or shadow; the body ends behind the panels
};

// The whole character, eyes open, into `frame`.
void drawZorbu(cairo_t* cr, const Pose& pose, const Frame& frame, const Look& look);

// The blinking-eyes overlay: the lids of both eyes lowered by `closed` (0 open, 1 closed). Open, it
// shows only the lashes, so that whatever lies on the character's eyes (coloured lenses) stays
// visible; lowered, the lids are the head's own fur and cover the eye and anything on it.
void drawEyes(cairo_t* cr, const Pose& pose, const Frame& frame, double closed);

struct Circle {
    Vec2 centre;
    double radius = 0;
};
// The dark round iris of the viewer's left (side -1) or right (side 1) eye, relative to the eye's
// centre in pixels, x right and y down, before the head's tilt is applied.
Circle irisOf(const Pose& pose, double side);

} // namespace assetgen::zorbu
