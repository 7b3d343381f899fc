#pragma once

// Scale actions, uniform or per axis. They set both scales from their start values, so with
// several on one node the one started last wins.

#include "engine/actions/Action.h"

namespace kite {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

    ScaleTo(float duration, float scaleX, float scaleY)
        : ActionInterval(duration)
        , m_endX(scaleX)
        , m_endY(scaleY)
    {
    }

protected:
    float m_endX, m_endY;
    float m_startX = 1.f, m_startY = 1.f;
    float m_deltaX = 0.f, m_deltaY = 0.f;
};

// Multiplies the start scale by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;

    ScaleBy(float duration, float factorX, float factorY)
        : ScaleTo(duration, factorX, factorY)
    {
    }
};

} // namespace kite
