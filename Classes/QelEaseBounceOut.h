#pragma once

// Eases an action so that it ends with bounces. Returns an auto-released action. The wrapped action belongs
// to the result and must not also run on its own.

#include "engine/actions/EaseActions.h"

class QelEaseBounceOut {
public:
    static kite::EaseBounceOut* applyEaseBounceOut(kite::ActionInterval* action);
};
