#pragma once

// Waits for a duration, doing nothing (a pause inside a sequence). Returns an auto-released action.

#include "engine/actions/TimingActions.h"

class QelDelayTime {
public:
    static kite::DelayTime* applyDelayTime(float duration);
};
