#pragma once

// Eases an action with a backwards swing at the start and an overshoot at the end. Returns an auto-released
// action. The wrapped action belongs to the result and must not also run on its own.

#include "engine/actions/EaseActions.h"

class QelEaseBackInOut {
public:
    static kite::EaseBackInOut* applyAction(kite::ActionInterval* action);
};
