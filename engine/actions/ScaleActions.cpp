/*
 * Scales a node on both axes by adding a share of a difference to each start scale.
 * startWithTarget reads the start scales and fixes the differences, so it must run before update.
 * ScaleBy keeps factors in the fields where ScaleTo keeps end scales, and shares its update.
 */
#include "engine/actions/ScaleActions.h"

#include "engine/scene/Node.h"

namespace kite {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return makeAutoreleased<ScaleTo>(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t)
{
    if (!m_target) return;
    m_target->setScaleX(m_startX + m_deltaX * t);
    m_target->setScaleY(m_startY + m_deltaY * t);
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endX, m_endY); }

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return makeAutoreleased<ScaleBy>(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    return makeAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

// Calls the ActionInterval version directly, since ScaleTo's would take the factors for end
// scales.
void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // m_endX/m_endY hold the factors.
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    // A start scale of 2 with factor 1.5 gives a difference of 1 and ends at 3; a start scale of 0
    // stays 0.
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

// The factors are not changed by starting, so a copy of a running action multiplies by the same
// amounts.
ScaleBy* ScaleBy::clone() const { return create(m_duration, m_endX, m_endY); }

} // namespace kite
