#pragma once

// Rotation actions, degrees clockwise. RotateTo takes the shorter way to an absolute angle;
// RotateBy turns relative to the angle at its start.

#include "engine/actions/Action.h"

namespace kite {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

    RotateTo(float duration, float degrees)
        : ActionInterval(duration)
        , m_end(degrees)
    {
    }

protected:
    float m_end;
    float m_start = 0.f;
    float m_delta = 0.f;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

    RotateBy(float duration, float degrees)
        : ActionInterval(duration)
        , m_delta(degrees)
    {
    }

protected:
    float m_delta;
    float m_start = 0.f;
};

} // namespace kite
