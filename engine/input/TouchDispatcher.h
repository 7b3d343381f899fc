#pragma once

// Delivers the platform's raw touch events to the registered handlers. For each event, every touch
// in turn visits the targeted handlers in order of priority (lower value first; among equal
// priorities the one registered last first); a handler that claims a touch and swallows it takes
// it away from the handlers after it. Then the standard handlers, in the same order, receive the
// touches that were not swallowed, all together.

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace kite {

struct TouchPoint {
    int id = 0;
    Vec2 window; // window points, origin bottom-left
};

// Handlers are borrowed: each removes itself before it dies (layers do it on exit and in their
// destructor). Adding and removing during a dispatch is safe: a removed handler gets nothing
// more, an added one takes part from the next event.
class TouchDispatcher {
public:
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void addStandardDelegate(StandardTouchDelegate* delegate, int priority);
    void addTargetedDelegate(TargetedTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(const StandardTouchDelegate* delegate);
    void removeDelegate(const TargetedTouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const StandardTouchDelegate* delegate) const;
    bool hasDelegate(const TargetedTouchDelegate* delegate) const;

    // Off: the fingers down are cancelled for their handlers and forgotten, and events are
    // dropped until it is on again.
    void setDispatchEvents(bool dispatch);
    bool isDispatchEvents() const { return m_dispatchEvents; }

    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);

    // Cancels every finger that is down, for the handlers that know of it, and forgets it.
    void cancelAllTouches();
    // Fingers currently down.
    std::size_t activeTouchCount() const { return m_touches.size(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        StandardTouchDelegate* standard = nullptr;
        TargetedTouchDelegate* targeted = nullptr;
        int priority = 0;
        bool swallows = false;
        bool removed = false;
        std::set<int> claimed; // ids of the touches this targeted handler claimed
    };

    void add(std::vector<std::unique_ptr<Handler>>& list, std::unique_ptr<Handler> handler);
    template <typename Match> void markRemoved(Match match);
    void finishTouches(Phase phase, const std::vector<TouchPoint>& points);
    void dispatch(Phase phase, const std::vector<Touch*>& touches);
    void applyPending();
    void forgetAllTouches();
    void releaseLifted();

    std::vector<std::unique_ptr<Handler>> m_targeted;
    std::vector<std::unique_ptr<Handler>> m_standard;
    std::vector<std::unique_ptr<Handler>> m_pendingAdds;
    std::map<int, std::unique_ptr<Touch>> m_touches;
    // Fingers that lifted, kept until no dispatch is running any more.
    std::vector<std::unique_ptr<Touch>> m_lifted;
    bool m_dispatchEvents = true;
    int m_locked = 0;
};

} // namespace kite
