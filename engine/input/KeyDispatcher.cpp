/*
 * Keeps an ordered list of borrowed delegates and calls them one after another for each Back key.
 * While m_locked is above zero, removal only flags an entry, and compact erases the flagged ones
 * once no dispatch runs.
 */
#include "engine/input/KeyDispatcher.h"

#include <algorithm>

namespace kite {

void KeyDispatcher::addDelegate(KeypadDelegate* delegate)
{
    if (delegate && !hasDelegate(delegate)) m_delegates.push_back({ delegate, false });
}

void KeyDispatcher::removeDelegate(const KeypadDelegate* delegate)
{
    for (Entry& e : m_delegates)
        if (e.delegate == delegate) e.removed = true;
    compact();
}

void KeyDispatcher::removeAllDelegates()
{
    for (Entry& e : m_delegates)
        e.removed = true;
    compact();
}

bool KeyDispatcher::hasDelegate(const KeypadDelegate* delegate) const
{
    return std::any_of(m_delegates.begin(), m_delegates.end(),
        [&](const Entry& e) { return !e.removed && e.delegate == delegate; });
}

void KeyDispatcher::dispatchBack()
{
    // A counter rather than a flag, so a nested dispatch does not let compact shift entries under
    // the outer loop.
    ++m_locked;
    // Delegates added during the dispatch are appended and wait for the next key.
    const std::size_t count = m_delegates.size();
    // By index, since an added delegate may reallocate the vector and invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        if (!m_delegates[i].removed) m_delegates[i].delegate->keyBackClicked();
    }
    --m_locked;
    compact();
}

void KeyDispatcher::compact()
{
    if (m_locked == 0) std::erase_if(m_delegates, [](const Entry& e) { return e.removed; });
}

} // namespace kite
