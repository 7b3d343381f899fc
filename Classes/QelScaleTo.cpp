/*
 * Both forms set absolute target scales, not factors on the node's current scale.
 */
#include "QelScaleTo.h"

kite::ScaleTo* QelScaleTo::applyScale(float duration, float scale)
{
    return kite::ScaleTo::create(duration, scale);
}

kite::ScaleTo* QelScaleTo::applyScale(float duration, float scaleX, float scaleY)
{
    return kite::ScaleTo::create(duration, scaleX, scaleY);
}
