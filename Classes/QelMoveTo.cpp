/*
 * Packs x and y into the target vector the engine's move takes.
 */
#include "QelMoveTo.h"

kite::MoveTo* QelMoveTo::applyMove(float duration, float x, float y)
{
    return kite::MoveTo::create(duration, kite::Vec2 { x, y });
}
