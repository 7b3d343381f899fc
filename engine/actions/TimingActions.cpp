/*
 * Runs other actions in order, together or repeatedly, starting, updating and stopping them at the
 * right times. Sequence, Spawn and Repeat turn their own progress into a time and from it the
 * progress of each part, while RepeatForever passes raw time steps to its inner action. A part can
 * stop its container from inside a call, so m_target is tested again after parts are updated.
 */
#include "engine/actions/TimingActions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace kite {

namespace {
// Absorbs rounding when progress is turned back into time, so a part whose end has been reached is
// not held over to the next update.
constexpr double kTimeEpsilon = 1e-6;

// Durations 1 and 2 give 3 in sequence and 2 side by side. Nulls are skipped as in the
// constructors, so the total matches the parts kept; an empty list gives 0.
float totalDuration(const std::vector<FiniteTimeAction*>& actions, bool sequential)
{
    float total = 0.f;
    for (const FiniteTimeAction* a : actions) {
        if (!a) continue;
        total = sequential ? total + a->getDuration() : std::max(total, a->getDuration());
    }
    return total;
}

// Works for the Part types of both Sequence and Spawn. The result holds raw pointers, and the new
// container takes its own references through RefPtr.
std::vector<FiniteTimeAction*> clones(const auto& parts)
{
    std::vector<FiniteTimeAction*> out;
    for (const auto& part : parts)
        out.push_back(static_cast<FiniteTimeAction*>(part.action->clone()));
    return out;
}
} // namespace

DelayTime* DelayTime::create(float duration) { return makeAutoreleased<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return create(m_duration); }

// Sequence

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(totalDuration(actions, true))
{
    // Gives each part its interval on the sequence's clock: durations 1, 0.5 and 2 become 0 to 1,
    // 1 to 1.5 and 1.5 to 3.5.
    double at = 0.0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        m_parts.push_back(Part { RefPtr<FiniteTimeAction>(a), at, at + a->getDuration() });
        at += a->getDuration();
    }
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return makeAutoreleased<Sequence>(actions);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // No part starts here. -1 makes the first update start part 0, and later parts start only when
    // reached, so each reads the node as its predecessor left it.
    m_current = -1;
    m_currentFinished = false;
}

void Sequence::stop()
{
    // A part that already received its final update is not stopped here.
    if (m_current >= 0 && !m_currentFinished) m_parts[static_cast<std::size_t>(m_current)].action->stop();
    m_current = -1;
    ActionInterval::stop();
}

// Loops because one large step may cross several parts, each of which must still get its final
// update. With parts ending at 1, 1.5 and 3.5 and the time at 1.2, part 0 gets 1 and is stopped,
// then part 1 starts and gets (1.2 - 1) / 0.5 = 0.4. A smaller t later does not return to earlier
// parts.
void Sequence::update(float t)
{
    if (m_parts.empty() || !m_target) return;
    const double now = std::clamp(static_cast<double>(t), 0.0, 1.0) * m_duration;
    // At full progress every remaining part is finished, whatever rounding did to the computed
    // time.
    const bool atEnd = t >= 1.f;
    for (;;) {
        if (m_current < 0) {
            m_current = 0;
            m_currentFinished = false;
            m_parts[0].action->startWithTarget(m_target);
        }
        Part& part = m_parts[static_cast<std::size_t>(m_current)];
        const bool last = static_cast<std::size_t>(m_current) + 1 == m_parts.size();
        const bool reached = atEnd || now + kTimeEpsilon >= part.end;
        if (!reached) {
            const double length = part.end - part.start;
            part.action->update(static_cast<float>(length > 0 ? (now - part.start) / length : 1.0));
            return;
        }
        // The last part stays current after it ends, so without this flag another update at t = 1
        // would run it again, for instance calling a CallFunc twice.
        if (!m_currentFinished) {
            part.action->update(1.f);
            m_currentFinished = true;
            if (!m_target) return; // the part stopped this sequence (stopAllActions from a call)
        }
        if (last) return;
        // The old part is stopped before the next one starts, so the two never run at once.
        part.action->stop();
        ++m_current;
        m_currentFinished = false;
        m_parts[static_cast<std::size_t>(m_current)].action->startWithTarget(m_target);
    }
}

Sequence* Sequence::clone() const { return create(clones(m_parts)); }

// Spawn

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions)
    : ActionInterval(totalDuration(actions, false))
{
    for (FiniteTimeAction* a : actions)
        if (a) m_parts.push_back(Part { RefPtr<FiniteTimeAction>(a) });
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return makeAutoreleased<Spawn>(actions);
}

// Starts every part before any is updated, so parts that read start values do so before their
// siblings' first updates.
void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    for (Part& part : m_parts) {
        part.finished = false;
        part.action->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (Part& part : m_parts) {
        if (!part.finished) part.action->stop();
        // Marks the part so that a second stop does not reach it again.
        part.finished = true;
    }
    ActionInterval::stop();
}

// Gives each part progress by its own length, so short parts end early: with lengths 1 and 4 and t
// = 0.5 the time is 2, the first part finishes and the second gets 0.5.
void Spawn::update(float t)
{
    const double now = std::clamp(static_cast<double>(t), 0.0, 1.0) * m_duration;
    for (Part& part : m_parts) {
        if (part.finished) continue;
        const double length = part.action->getDuration();
        // A zero-length part always passes this test, so the division below never sees a zero
        // length.
        if (t >= 1.f || now + kTimeEpsilon >= length) {
            // Set before the final update, so that if the part stops this spawn from inside,
            // Spawn::stop skips it and it is stopped just below.
            part.finished = true;
            part.action->update(1.f);
            part.action->stop();
        } else {
            part.action->update(static_cast<float>(now / length));
        }
        if (!m_target) return; // a part stopped this spawn
    }
}

Spawn* Spawn::clone() const { return create(clones(m_parts)); }

// Repeat

Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : ActionInterval(action ? action->getDuration() * static_cast<float>(times) : 0.f)
    , m_inner(action)
    , m_times(times)
{
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    return makeAutoreleased<Repeat>(action, times);
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = false;
    // With no inner action or zero repeats nothing starts, and update returns early.
    if (m_inner && m_times > 0) {
        m_inner->startWithTarget(target);
        m_innerRunning = true;
    }
}

void Repeat::stop()
{
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

// Finishes every run that has ended since the last update, then places the current one. With an
// inner length of 2, 3 repeats and t = 0.75 the time is 4.5: two runs have ended and the third
// gets (4.5 - 4) / 2 = 0.25.
void Repeat::update(float t)
{
    if (!m_inner || !m_target || m_times == 0) return;
    const double innerLength = m_inner->getDuration();
    const double now = std::clamp(static_cast<double>(t), 0.0, 1.0) * m_duration;
    // Runs that have ended by now; all of them at the end, or for a zero-length inner action.
    unsigned ended = m_times;
    if (t < 1.f && innerLength > 0.0)
        ended = std::min(m_times, static_cast<unsigned>(std::floor((now + kTimeEpsilon) / innerLength)));
    // Each crossed run gets its own final update and restart, even within one large step, so a
    // relative action such as MoveBy adds up over the runs.
    while (m_completed < ended) {
        m_inner->update(1.f);
        // The flag is still set during the update, so Repeat::stop has already stopped the inner
        // action.
        if (!m_target) return; // the inner action stopped this repeat
        m_inner->stop();
        m_innerRunning = false;
        ++m_completed;
        // After the last run the inner action is not restarted and the flag stays false, so stop
        // leaves it alone.
        if (m_completed < m_times) {
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
        }
    }
    // The inner length is above zero here, because otherwise all runs would count as ended. The
    // clamp removes the slightly negative value left when the epsilon ended a run early.
    if (m_completed < m_times)
        m_inner->update(
            static_cast<float>(std::clamp((now - m_completed * innerLength) / innerLength, 0.0, 1.0)));
}

Repeat* Repeat::clone() const
{
    return create(m_inner ? static_cast<FiniteTimeAction*>(m_inner->clone()) : nullptr, m_times);
}

// RepeatForever

RepeatForever::RepeatForever(ActionInterval* action)
    : ActionInterval(action ? action->getDuration() : 0.f)
    , m_inner(action)
{
}

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return makeAutoreleased<RepeatForever>(action);
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    if (m_inner) m_inner->stop();
    ActionInterval::stop();
}

// Lets the inner action keep its own clock, since an endless action has no overall progress to
// pass on. When a run is done it is stopped and started again on the same target.
void RepeatForever::step(float dt)
{
    if (!m_inner || !m_target) return;
    m_inner->step(dt);
    if (!m_target) return; // stopped from inside
    if (m_inner->isDone()) {
        // Read before the restart, while the inner clock still shows the old run: elapsed 1.25 of
        // a duration of 1 carries 0.25 into the next run.
        const double overshoot = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        if (overshoot > kTimeEpsilon && m_inner->getDuration() > 0.f)
            m_inner->step(static_cast<float>(overshoot));
    }
}

RepeatForever* RepeatForever::clone() const
{
    return create(m_inner ? static_cast<ActionInterval*>(m_inner->clone()) : nullptr);
}

} // namespace kite
