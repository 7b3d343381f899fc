#pragma once

// Actions that arrange other actions in time: delay, sequence, spawn, repeat, repeat forever.
// They drive their parts through update(t) from their own clock.

#include "engine/actions/Action.h"

#include <vector>

namespace kite {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;

    explicit DelayTime(float duration)
        : ActionInterval(duration)
    {
    }
};

// Runs its actions one after another. Null entries are skipped.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions> static Sequence* createWith(Actions*... actions)
    {
        return create(std::vector<FiniteTimeAction*> { static_cast<FiniteTimeAction*>(actions)... });
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;

    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        double start = 0.0;
        double end = 0.0;
    };
    std::vector<Part> m_parts;
    int m_current = -1; // the part that runs now
    bool m_currentFinished = false; // it received update(1)
};

// Runs its actions at the same time; lasts as long as the longest. Null entries are skipped.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions> static Spawn* createWith(Actions*... actions)
    {
        return create(std::vector<FiniteTimeAction*> { static_cast<FiniteTimeAction*>(actions)... });
    }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;

    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        bool finished = false;
    };
    std::vector<Part> m_parts;
};

// Runs `action` `times` times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;

    Repeat(FiniteTimeAction* action, unsigned times);

private:
    RefPtr<FiniteTimeAction> m_inner;
    unsigned m_times;
    unsigned m_completed = 0;
    bool m_innerRunning = false;
};

// Runs `action` again and again until stopped; time left over at the end of one run goes into
// the next.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    RepeatForever* clone() const override;

    explicit RepeatForever(ActionInterval* action);
    ActionInterval* getInnerAction() const { return m_inner.get(); }

private:
    RefPtr<ActionInterval> m_inner;
};

} // namespace kite
