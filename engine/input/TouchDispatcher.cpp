/*
 * Turns raw finger points into Touch objects and walks them through two handler lists sorted by
 * priority. The touches methods update the table of fingers down, then pass raw pointers to
 * dispatch, which serves the targeted handlers first and the standard ones with what is left.
 * While m_locked is above zero the lists keep their shape: removals set a flag, additions wait in
 * m_pendingAdds and lifted touches wait in m_lifted. All of that is settled once the outermost
 * dispatch has ended.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace kite {

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

void TouchDispatcher::add(std::vector<std::unique_ptr<Handler>>& list, std::unique_ptr<Handler> handler)
{
    // Before every handler of the same or a higher priority value: the latest of equals first.
    auto at = std::find_if(list.begin(), list.end(),
        [&](const std::unique_ptr<Handler>& h) { return h->priority >= handler->priority; });
    // With priorities -1, 0, 5 in the list, a new 0 gives -1, new 0, old 0, 5. A value above all
    // others finds no match and goes to the end.
    list.insert(at, std::move(handler));
}

void TouchDispatcher::addStandardDelegate(StandardTouchDelegate* delegate, int priority)
{
    // A second add of a registered delegate is ignored and leaves its priority as it was; to
    // change it, remove the delegate first.
    if (!delegate || hasDelegate(delegate)) return;
    auto handler = std::make_unique<Handler>();
    handler->standard = delegate;
    handler->priority = priority;
    // Inserting during a dispatch would shift the indices its loops walk with.
    if (m_locked)
        m_pendingAdds.push_back(std::move(handler));
    else
        add(m_standard, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches)
{
    if (!delegate || hasDelegate(delegate)) return;
    auto handler = std::make_unique<Handler>();
    handler->targeted = delegate;
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    if (m_locked)
        m_pendingAdds.push_back(std::move(handler));
    else
        add(m_targeted, std::move(handler));
}

// Flags matches in the pending list too, so a handler added and removed within one dispatch never
// joins. During a dispatch the erasing waits, because dispatch still holds the current Handler by
// reference.
template <typename Match> void TouchDispatcher::markRemoved(Match match)
{
    for (auto* list : { &m_targeted, &m_standard, &m_pendingAdds })
        for (auto& h : *list)
            if (match(*h)) h->removed = true;
    if (!m_locked) applyPending();
}

void TouchDispatcher::removeDelegate(const StandardTouchDelegate* delegate)
{
    markRemoved([delegate](const Handler& h) { return h.standard && h.standard == delegate; });
}

void TouchDispatcher::removeDelegate(const TargetedTouchDelegate* delegate)
{
    markRemoved([delegate](const Handler& h) { return h.targeted && h.targeted == delegate; });
}

void TouchDispatcher::removeAllDelegates()
{
    markRemoved([](const Handler&) { return true; });
}

bool TouchDispatcher::hasDelegate(const StandardTouchDelegate* delegate) const
{
    // Waiting handlers count as registered and flagged ones do not, so a delegate removed during a
    // dispatch can be added again within it.
    for (const auto* list : { &m_standard, &m_pendingAdds })
        for (const auto& h : *list)
            if (!h->removed && h->standard == delegate) return true;
    return false;
}

bool TouchDispatcher::hasDelegate(const TargetedTouchDelegate* delegate) const
{
    for (const auto* list : { &m_targeted, &m_pendingAdds })
        for (const auto& h : *list)
            if (!h->removed && h->targeted == delegate) return true;
    return false;
}

void TouchDispatcher::applyPending()
{
    auto dead = [](const std::unique_ptr<Handler>& h) { return h->removed; };
    std::erase_if(m_targeted, dead);
    std::erase_if(m_standard, dead);
    std::vector<std::unique_ptr<Handler>> pending;
    pending.swap(m_pendingAdds);
    // Going in order of registration keeps the latest of equal priorities in front.
    for (auto& handler : pending) {
        if (handler->removed) continue;
        auto& list = handler->targeted ? m_targeted : m_standard;
        add(list, std::move(handler));
    }
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches)
{
    if (touches.empty()) return;
    // A counter, because a handler may start another dispatch, for instance through
    // cancelAllTouches.
    ++m_locked;
    // A copy, since swallowed touches are struck from it while the loop walks the original.
    std::vector<Touch*> remaining = touches;

    // Each touch visits the targeted handlers in order; one that claims and swallows it ends its
    // round. Indices: the lists do not change while locked (additions wait), only flags do.
    for (Touch* touch : touches) {
        for (std::size_t i = 0; i < m_targeted.size(); ++i) {
            Handler& h = *m_targeted[i];
            if (h.removed) continue;
            bool claimed = false;
            // Began is the one phase that asks a handler; later phases reach it through the ids it
            // claimed here.
            if (phase == Phase::Began) {
                if (h.targeted->touchBegan(touch)) {
                    claimed = true;
                    h.claimed.insert(touch->getId());
                }
            } else if (h.claimed.count(touch->getId())) {
                claimed = true;
                // A claim left behind after an end or cancel would send this handler the moves of
                // a later finger with the same id.
                h.claimed.erase(touch->getId()); // re-inserted below for moves
                if (phase == Phase::Moved) {
                    // Restored before the callback, so a cancel triggered inside touchMoved still
                    // finds the claim and reaches this handler.
                    h.claimed.insert(touch->getId());
                    h.targeted->touchMoved(touch);
                } else if (phase == Phase::Ended) {
                    h.targeted->touchEnded(touch);
                } else {
                    h.targeted->touchCancelled(touch);
                }
            }
            // A claim without swallowing lets the touch go on to later targeted handlers and to
            // the standard ones.
            if (claimed && h.swallows) {
                std::erase(remaining, touch);
                break;
            }
        }
    }

    if (!remaining.empty()) {
        for (std::size_t i = 0; i < m_standard.size(); ++i) {
            Handler& h = *m_standard[i];
            if (h.removed) continue;
            switch (phase) {
            case Phase::Began:
                h.standard->touchesBegan(remaining);
                break;
            case Phase::Moved:
                h.standard->touchesMoved(remaining);
                break;
            case Phase::Ended:
                h.standard->touchesEnded(remaining);
                break;
            case Phase::Cancelled:
                h.standard->touchesCancelled(remaining);
                break;
            }
        }
    }

    // After a nested dispatch the count is still above zero, and the lists stay fixed for the
    // outer loops.
    if (--m_locked == 0) applyPending();
}

void TouchDispatcher::setDispatchEvents(bool dispatch)
{
    // Handlers that claimed a finger would otherwise wait for its end for ever.
    if (!dispatch && m_dispatchEvents) cancelAllTouches();
    // Changed after the cancel, because finishTouches tells no handler once the flag is off.
    m_dispatchEvents = dispatch;
}

void TouchDispatcher::cancelAllTouches()
{
    // A separate list, as finishTouches erases from m_touches while it works through the points.
    std::vector<TouchPoint> down;
    for (const auto& [id, touch] : m_touches)
        down.push_back({ id, touch->getLocation() });
    if (!m_dispatchEvents) {
        forgetAllTouches();
        return;
    }
    touchesCancelled(down);
}

void TouchDispatcher::forgetAllTouches()
{
    for (auto& [id, touch] : m_touches)
        m_lifted.push_back(std::move(touch));
    m_touches.clear();
    releaseLifted();
}

void TouchDispatcher::releaseLifted()
{
    // A dispatch further up the stack may still hand these touches to its handlers.
    if (m_locked == 0) m_lifted.clear();
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& points)
{
    if (!m_dispatchEvents) return;
    std::vector<Touch*> touches;
    for (const TouchPoint& p : points) {
        // A new id gets a null slot here, so null means the finger was not down.
        auto& slot = m_touches[p.id];
        if (slot)
            slot->moveTo(p.window); // a second down without an up: the same finger again
        else
            slot = std::make_unique<Touch>(p.id, p.window);
        touches.push_back(slot.get());
    }
    dispatch(Phase::Began, touches);
    releaseLifted();
}

void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& points)
{
    if (!m_dispatchEvents) return;
    std::vector<Touch*> touches;
    for (const TouchPoint& p : points) {
        auto it = m_touches.find(p.id);
        if (it == m_touches.end()) continue; // a move of a finger we never saw go down
        // Moved before the dispatch, so handlers see this step: from (10, 10) to (13, 10),
        // getDelta gives (3, 0).
        it->second->moveTo(p.window);
        touches.push_back(it->second.get());
    }
    dispatch(Phase::Moved, touches);
    releaseLifted();
}

void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& points)
{
    finishTouches(Phase::Ended, points);
}

void TouchDispatcher::touchesCancelled(const std::vector<TouchPoint>& points)
{
    finishTouches(Phase::Cancelled, points);
}

// Lifted and cancelled fingers end the same way: their touches leave the set of fingers down but
// stay alive until no dispatch is running, so handlers after the one that ended them still get
// valid touches.
void TouchDispatcher::finishTouches(Phase phase, const std::vector<TouchPoint>& points)
{
    if (!m_dispatchEvents) {
        forgetAllTouches();
        return;
    }
    std::vector<Touch*> touches;
    for (const TouchPoint& p : points) {
        auto it = m_touches.find(p.id);
        // Skips unknown ids, and also an id listed twice, since its first pass erased it.
        if (it == m_touches.end()) continue;
        it->second->moveTo(p.window);
        touches.push_back(it->second.get());
        // Moving the unique_ptr leaves the Touch at its address, so the raw pointer just stored
        // stays valid.
        m_lifted.push_back(std::move(it->second));
        m_touches.erase(it);
    }
    dispatch(phase, touches);
    releaseLifted();
}

} // namespace kite
