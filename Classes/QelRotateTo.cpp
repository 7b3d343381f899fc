/*
 * Uses the engine's relative turn, so 10 followed by -10 ends where it began.
 */
#include "QelRotateTo.h"

kite::RotateBy* QelRotateTo::applyRotate(float duration, float angle)
{
    return kite::RotateBy::create(duration, angle);
}
