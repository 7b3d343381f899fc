#pragma once

// Elastic easing at the end of an action, with the given period. Returns an auto-released action. The wrapped
// action belongs to the result and must not also run on its own.

#include "engine/actions/EaseActions.h"

class QelEaseElasticOut {
public:
    static kite::EaseElasticOut* applyEaseElasticOut(kite::ActionInterval* action, float period);
};
