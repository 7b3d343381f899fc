#pragma once

// Position actions: move to/by and jump to/by. Each sets the position from its start value,
// so with several on one node the one started last wins.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace kite {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy(float duration, Vec2 delta)
        : ActionInterval(duration)
        , m_delta(delta)
    {
    }

protected:
    Vec2 m_delta;
    Vec2 m_start;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo(float duration, Vec2 position)
        : MoveBy(duration, {})
        , m_end(position)
    {
    }

protected:
    Vec2 m_end;
};

// Moves by `delta` while making `jumps` parabolic hops of `height` (negative: downwards).
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy(float duration, Vec2 delta, float height, int jumps)
        : ActionInterval(duration)
        , m_delta(delta)
        , m_height(height)
        , m_jumps(jumps)
    {
    }

protected:
    Vec2 m_delta;
    float m_height;
    int m_jumps;
    Vec2 m_start;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo(float duration, Vec2 position, float height, int jumps)
        : JumpBy(duration, {}, height, jumps)
        , m_end(position)
    {
    }

protected:
    Vec2 m_end;
};

} // namespace kite
