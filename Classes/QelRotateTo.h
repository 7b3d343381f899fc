#pragma once

// Turns a node by an angle relative to its rotation at the start (degrees, clockwise
// for positive angles). Despite the name it never turns to an absolute angle: the game's
// rock-back sequences (10, -10, 0) rely on that. Returns an auto-released action.

#include "engine/actions/RotateActions.h"

class QelRotateTo {
public:
    static kite::RotateBy* applyRotate(float duration, float angle);
};
