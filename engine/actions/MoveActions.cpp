/*
 * Moves a node along a straight line or a series of hops, setting its position from a start point
 * and an offset. The start point is read in startWithTarget, which must run before update. The
 * absolute variants derive from the relative ones, turn their end point into an offset at start
 * and inherit update.
 */
#include "engine/actions/MoveActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace kite {

MoveBy* MoveBy::create(float duration, Vec2 delta) { return makeAutoreleased<MoveBy>(duration, delta); }

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t)
{
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }

MoveTo* MoveTo::create(float duration, Vec2 position) { return makeAutoreleased<MoveTo>(duration, position); }

void MoveTo::startWithTarget(Node* target)
{
    // The base call must come first, because it fills the m_start that the offset is taken from.
    MoveBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

// Passes the end point, not the offset, so the copy works out its own offset from wherever it
// starts.
MoveTo* MoveTo::clone() const { return create(m_duration, m_end); }

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps)
{
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t)
{
    if (!m_target) return;
    // Each hop is the parabola 4h * f * (1 - f) over its fraction f; it is 0 where hops meet.
    const float hops = t * static_cast<float>(m_jumps);
    // With 2 jumps and height 100, t = 0.25 gives hops = 0.5 and a lift of 100, the top of the
    // first hop; t = 0.5 gives 0, the landing.
    const float frac = hops - std::floor(hops);
    float lift = m_height * 4.f * frac * (1.f - frac);
    // Keeps the node on the straight path when t goes beyond 1, where a further hop would
    // otherwise begin.
    if (t >= 1.f) lift = 0.f;
    m_target->setPosition(m_start + Vec2 { m_delta.x * t, m_delta.y * t + lift });
}

JumpBy* JumpBy::clone() const { return create(m_duration, m_delta, m_height, m_jumps); }

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps)
{
    return makeAutoreleased<JumpTo>(duration, position, height, jumps);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    m_delta = m_end - m_start;
}

JumpTo* JumpTo::clone() const { return create(m_duration, m_end, m_height, m_jumps); }

} // namespace kite
