#pragma once

// The action model: an action is started on a target node, stepped once per frame with the
// frame time, and maps its elapsed time to a progress t in [0, 1] that `update(t)` applies.
// Composite actions (sequence, spawn, repeat) drive their parts through `update(t)` from their
// own clock, so parts never drift against each other.

#include "engine/base/Ref.h"

namespace kite {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // Called when the action starts running on `target` (again, for repeats).
    virtual void startWithTarget(Node* target);
    // Called when the action is removed: finished, stopped, or its target cleaned up.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    // Applies progress `t` (0 = start, 1 = end; easings may pass values outside).
    virtual void update(float t) { }
    // A fresh copy, not started.
    virtual Action* clone() const = 0;

    Node* getTarget() const { return m_target; }
    // The node the action was started on; stays set after stop.
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }

protected:
    FiniteTimeAction() = default;
    void setDuration(float duration) { m_duration = duration; }

    float m_duration = 0.f;
};

// An action spread over its duration.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    // Seconds since start (may exceed the duration by the last frame's overshoot).
    double getElapsed() const { return m_elapsed; }

    explicit ActionInterval(float duration);

protected:
    double m_elapsed = 0.0;
};

// An action that happens at once: `update(1)` on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_done; }
    void step(float dt) override;

protected:
    ActionInstant() = default;

private:
    bool m_done = false;
};

} // namespace kite
