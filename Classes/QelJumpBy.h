#pragma once

// Moves a node by an offset while it makes hops of the given height (window units,
// not converted; a negative height hops downwards). Returns an auto-released action.

#include "engine/actions/MoveActions.h"

class QelJumpBy {
public:
    static kite::JumpBy* applyJump(float duration, float dx, float dy, float height, int jumps);
};
