/*
 * Wraps the action in the engine's elastic-out easing, passing the period unchanged.
 */
#include "QelEaseElasticOut.h"

kite::EaseElasticOut* QelEaseElasticOut::applyEaseElasticOut(kite::ActionInterval* action, float period)
{
    return kite::EaseElasticOut::create(action, period);
}
