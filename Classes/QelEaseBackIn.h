#pragma once

// Eases an action with a small backwards swing at the start. Returns an auto-released action. The wrapped
// action belongs to the result and must not also run on its own.

#include "engine/actions/EaseActions.h"

class QelEaseBackIn {
public:
    static kite::EaseBackIn* applyAction(kite::ActionInterval* action);
};
