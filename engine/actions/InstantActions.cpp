/*
 * Performs one effect on a node, or calls a function, each time update is called, ignoring the
 * progress value. Nothing here remembers that the effect has happened, so running it once depends
 * on the caller; Sequence does this with its m_currentFinished flag. Clones get the same function
 * or position.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace kite {

CallFunc* CallFunc::create(std::function<void()> function)
{
    return makeAutoreleased<CallFunc>(std::move(function));
}

void CallFunc::update(float)
{
    // Calling an empty std::function throws, so an empty one is skipped.
    if (m_function) m_function();
}

// Copies the function object, so pointers or references it captured are shared by both actions.
CallFunc* CallFunc::clone() const { return create(m_function); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return makeAutoreleased<CallFuncN>(std::move(function));
}

void CallFuncN::update(float)
{
    if (m_function) m_function(m_target);
}

CallFuncN* CallFuncN::clone() const { return create(m_function); }

Show* Show::create() { return makeAutoreleased<Show>(); }

void Show::update(float)
{
    if (m_target) m_target->setVisible(true);
}

Show* Show::clone() const { return create(); }

Hide* Hide::create() { return makeAutoreleased<Hide>(); }

void Hide::update(float)
{
    if (m_target) m_target->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

Place* Place::create(Vec2 position) { return makeAutoreleased<Place>(position); }

void Place::update(float)
{
    if (m_target) m_target->setPosition(m_position);
}

Place* Place::clone() const { return create(m_position); }

} // namespace kite
