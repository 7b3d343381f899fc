/*
 * Declares a base that ties an inner interval action to the wrapper's clock, and nine concrete
 * easings produced by two macros. On each step ActionInterval computes the linear progress,
 * update() sends it through the virtual ease(), and the inner action receives the result. The
 * derived classes differ in their curve, and five of them also carry a parameter that clone()
 * hands on.
 */
#pragma once

// Easing wrappers: each runs an inner action with its progress reshaped by a curve of
// engine/actions/Easing.h. The inner action belongs to the wrapper and must not run on its own.

#include "engine/actions/Action.h"

#include <functional>

namespace kite {

// Takes its duration from the inner action when constructed, so easing changes the pace within the
// run but not its length. A null inner action is accepted: the duration is then 0, and the wrapper
// is done after its first step without applying anything.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    // Wrappers can be nested, and then the outer curve is applied first: its result becomes the t
    // that the inner wrapper eases again.
    void update(float t) override;
    // Borrowed pointer, null when the wrapper was built without an inner action.
    ActionInterval* getInnerAction() const { return m_inner.get(); }

protected:
    explicit ActionEase(ActionInterval* inner);
    // Receives linear progress from 0 to 1 when the wrapper is stepped by the manager, and may
    // return values outside that range. An inner Animate copes by clamping its index: with 4
    // files, -0.1 shows frame 0.
    virtual float ease(float t) const = 0;

    // Keeps the inner action alive as long as the wrapper, also between runs, so the wrapper can
    // be started again.
    RefPtr<ActionInterval> m_inner;
};

#define KITE_DECLARE_EASE(Name)                                                                              \
    class Name : public ActionEase {                                                                         \
    public:                                                                                                  \
        static Name* create(ActionInterval* inner);                                                          \
        Name* clone() const override;                                                                        \
        explicit Name(ActionInterval* inner)                                                                 \
            : ActionEase(inner)                                                                              \
        {                                                                                                    \
        }                                                                                                    \
                                                                                                             \
    protected:                                                                                               \
        float ease(float t) const override;                                                                  \
    };

// Each class declared here needs a matching KITE_DEFINE_EASE or KITE_DEFINE_EASE_PARAM line in the
// source file, which supplies create(), clone() and ease(); without it the program does not link.
KITE_DECLARE_EASE(EaseBackIn)
KITE_DECLARE_EASE(EaseBackOut)
KITE_DECLARE_EASE(EaseBackInOut)
KITE_DECLARE_EASE(EaseBounceOut)
#undef KITE_DECLARE_EASE

// Easings with one parameter: the elastic period (default 0.3) or the rate.
#define KITE_DECLARE_EASE_PARAM(Name, Param, Default)                                                        \
    class Name : public ActionEase {                                                                         \
    public:                                                                                                  \
        static Name* create(ActionInterval* inner, float Param = Default);                                   \
        Name* clone() const override;                                                                        \
        Name(ActionInterval* inner, float Param)                                                             \
            : ActionEase(inner)                                                                              \
            , m_param(Param)                                                                                 \
        {                                                                                                    \
        }                                                                                                    \
                                                                                                             \
    protected:                                                                                               \
        float ease(float t) const override;                                                                  \
        float m_param;                                                                                       \
    };

KITE_DECLARE_EASE_PARAM(EaseElasticIn, period, 0.3f)
KITE_DECLARE_EASE_PARAM(EaseElasticOut, period, 0.3f)
KITE_DECLARE_EASE_PARAM(EaseIn, rate, 2.f)
KITE_DECLARE_EASE_PARAM(EaseOut, rate, 2.f)
KITE_DECLARE_EASE_PARAM(EaseInOut, rate, 2.f)
#undef KITE_DECLARE_EASE_PARAM

} // namespace kite
