/*
 * Packs dx and dy into the offset vector the engine's jump takes.
 */
#include "QelJumpBy.h"

kite::JumpBy* QelJumpBy::applyJump(float duration, float dx, float dy, float height, int jumps)
{
    return kite::JumpBy::create(duration, kite::Vec2 { dx, dy }, height, jumps);
}
