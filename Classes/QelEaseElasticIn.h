#pragma once

// Elastic easing at the start of an action, with the given period. Returns an auto-released action. The
// wrapped action belongs to the result and must not also run on its own.

#include "engine/actions/EaseActions.h"

class QelEaseElasticIn {
public:
    static kite::EaseElasticIn* applyEaseElasticIn(kite::ActionInterval* action, float period);
};
