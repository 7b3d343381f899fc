#pragma once

// Eases an action with a small overshoot at the end. Returns an auto-released action. The wrapped action
// belongs to the result and must not also run on its own.

#include "engine/actions/EaseActions.h"

class QelEaseBackOut {
public:
    static kite::EaseBackOut* applyAction(kite::ActionInterval* action);
};
