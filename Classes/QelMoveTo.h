#pragma once

// Moves a node to an absolute position (window units). Returns an auto-released action.

#include "engine/actions/MoveActions.h"

class QelMoveTo {
public:
    static kite::MoveTo* applyMove(float duration, float x, float y);
};
