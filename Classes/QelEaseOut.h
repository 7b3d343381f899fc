#pragma once

// Decelerating easing of an action with the given rate. Returns an auto-released action. The wrapped action
// belongs to the result and must not also run on its own.

#include "engine/actions/EaseActions.h"

class QelEaseOut {
public:
    static kite::EaseOut* applyEaseOut(kite::ActionInterval* action, float rate);
};
