/*
 * Turns a node by setting its rotation to a start angle plus a share of a difference. Both actions
 * read the start angle in startWithTarget, which must run before update. RotateTo reduces the
 * difference to at most half a turn, while RotateBy uses its angle unchanged, so 720 makes two
 * full turns.
 */
#include "engine/actions/RotateActions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace kite {

RotateTo* RotateTo::create(float duration, float degrees)
{
    return makeAutoreleased<RotateTo>(duration, degrees);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Start from the current angle folded into (-360, 360) and go the shorter way round.
    m_start = std::fmod(target->getRotation(), 360.f);
    m_delta = m_end - m_start;
    // An end angle may lie several turns away; after fmod the difference is below one turn in
    // size, so a single correction is enough. From 350 to 10 the difference is -340, which becomes
    // 20, and the node finishes at 370, not 10.
    m_delta = std::fmod(m_delta, 360.f);
    if (m_delta > 180.f) m_delta -= 360.f;
    if (m_delta < -180.f) m_delta += 360.f;
}

void RotateTo::update(float t)
{
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_end); }

RotateBy* RotateBy::create(float duration, float degrees)
{
    return makeAutoreleased<RotateBy>(duration, degrees);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_delta); }

} // namespace kite
