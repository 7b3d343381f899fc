#pragma once

// Repeats an action until it is stopped. Returns an auto-released action.

#include "engine/actions/TimingActions.h"

class QelRepeatForever {
public:
    static kite::RepeatForever* applyRepeatForever(kite::ActionInterval* action);
};
