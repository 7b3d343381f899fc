#pragma once

// Frame-by-frame animations from picture files: blinking eyes, a drinking glass, a shower jet.

#include "engine/actions/Animate.h"

class QelArray;

class QelFrameAnimation {
public:
    // Plays the pictures named by the array's strings (QelString), in array order, each for
    // `delay` seconds, once; the last picture stays. Entries that are no strings are skipped.
    static kite::Animate* applyFrame(float delay, QelArray* files);
};
