/*
 * Turns frame time into progress and tells when an action is over. For timed actions step() sums
 * dt and passes the ratio to update(); instant ones apply 1 once and set a flag. startWithTarget()
 * resets that state, so it must run before each new run.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace kite {

namespace {
// Frame times add up in float steps; an action of 0.5 s must end on frame 30 at 1/60 s.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

void Action::startWithTarget(Node* target)
{
    m_target = target;
    m_originalTarget = target;
}

void Action::stop() { m_target = nullptr; }

bool Action::isDone() const { return true; }

ActionInterval::ActionInterval(float duration) { setDuration(std::max(0.f, duration)); }

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
}

bool ActionInterval::isDone() const { return m_elapsed + kTimeEpsilon >= m_duration; }

void ActionInterval::step(float dt)
{
    m_elapsed += dt;
    // Catches a zero duration before the division below, and passes exactly 1 at the end:
    // 0.4999999 s of 0.5 s already counts.
    if (m_duration <= 0.f || m_elapsed + kTimeEpsilon >= m_duration) {
        update(1.f);
        return;
    }
    update(static_cast<float>(std::clamp(m_elapsed / m_duration, 0.0, 1.0)));
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float)
{
    update(1.f);
    m_done = true;
}

} // namespace kite
