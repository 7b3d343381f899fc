/*
 * Passes start, stop and reshaped progress on to an inner action, and generates the concrete
 * easings from macros. Time is counted by the wrapper alone; the inner action gets update() calls
 * but no step().
 */
#include "engine/actions/EaseActions.h"

#include "engine/actions/Easing.h"

namespace kite {

ActionEase::ActionEase(ActionInterval* inner)
    : ActionInterval(inner ? inner->getDuration() : 0.f)
    , m_inner(inner)
{
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The inner action needs its own start, since its update() works on its own target and start
    // state.
    if (m_inner) m_inner->startWithTarget(target);
}

void ActionEase::stop()
{
    if (m_inner) m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    if (m_inner) m_inner->update(ease(t));
}

namespace {
// Gives each cloned wrapper its own inner action, so two runs don't share a target or progress.
// The cast relies on an interval action cloning to an interval action.
ActionInterval* cloneInner(const RefPtr<ActionInterval>& inner)
{
    return inner ? static_cast<ActionInterval*>(inner->clone()) : nullptr;
}
} // namespace

// Curve is pasted into the body of ease(), so its expression can use t and, in the second macro,
// m_param.
#define KITE_DEFINE_EASE(Name, Curve)                                                                        \
    Name* Name::create(ActionInterval* inner) { return makeAutoreleased<Name>(inner); }                      \
    Name* Name::clone() const { return create(cloneInner(m_inner)); }                                        \
    float Name::ease(float t) const { return Curve; }

KITE_DEFINE_EASE(EaseBackIn, easing::backIn(t))
KITE_DEFINE_EASE(EaseBackOut, easing::backOut(t))
KITE_DEFINE_EASE(EaseBackInOut, easing::backInOut(t))
KITE_DEFINE_EASE(EaseBounceOut, easing::bounceOut(t))
#undef KITE_DEFINE_EASE

#define KITE_DEFINE_EASE_PARAM(Name, Curve)                                                                  \
    Name* Name::create(ActionInterval* inner, float param) { return makeAutoreleased<Name>(inner, param); }  \
    Name* Name::clone() const { return create(cloneInner(m_inner), m_param); }                               \
    float Name::ease(float t) const { return Curve; }

KITE_DEFINE_EASE_PARAM(EaseElasticIn, easing::elasticIn(t, m_param))
KITE_DEFINE_EASE_PARAM(EaseElasticOut, easing::elasticOut(t, m_param))
KITE_DEFINE_EASE_PARAM(EaseIn, easing::rateIn(t, m_param))
KITE_DEFINE_EASE_PARAM(EaseOut, easing::rateOut(t, m_param))
KITE_DEFINE_EASE_PARAM(EaseInOut, easing::rateInOut(t, m_param))
#undef KITE_DEFINE_EASE_PARAM

} // namespace kite
