#pragma once

// The two kinds of touch handlers the TouchDispatcher serves.

#include <vector>

namespace kite {

class Touch;

// Receives every touch of an event together (layers with touch enabled).
class StandardTouchDelegate {
public:
    virtual void touchesBegan(const std::vector<Touch*>& touches) { }
    virtual void touchesMoved(const std::vector<Touch*>& touches) { }
    virtual void touchesEnded(const std::vector<Touch*>& touches) { }
    virtual void touchesCancelled(const std::vector<Touch*>& touches) { }

protected:
    ~StandardTouchDelegate() = default;
};

// Receives single touches; returning true from touchBegan claims the touch, and only a claimed
// touch's moves, end and cancel reach the handler (menus, scrollers).
class TargetedTouchDelegate {
public:
    virtual bool touchBegan(Touch* touch) { return false; }
    virtual void touchMoved(Touch* touch) { }
    virtual void touchEnded(Touch* touch) { }
    virtual void touchCancelled(Touch* touch) { }

protected:
    ~TargetedTouchDelegate() = default;
};

} // namespace kite
