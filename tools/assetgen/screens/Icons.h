#pragma once

// The white symbols on the round buttons: big, simple shapes with a plum outline.

#include <cairo.h>

namespace assetgen {

enum class Icon {
    Play,
    Back,
    Next,
    Home,
    SoundOn,
    SoundOff,
    Settings,
    Share,
    More,
    ZoomIn,
    ZoomOut,
    TurnLeft,
    TurnRight
};

// Draws `icon` centred on (cx, cy), fitting a square of side `size`.
void drawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size);

} // namespace assetgen
