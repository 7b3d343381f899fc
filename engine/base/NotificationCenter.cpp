/*
 * Delivers named notifications synchronously, in the order observers were added. Callbacks may add
 * or remove observers or post again, so removal only marks an entry while a post is running, and
 * the outermost post erases the marked ones at its end.
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace kite {

NotificationCenter& NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* owner, std::string name, Callback callback)
{
    m_observers.push_back({owner, std::move(name), std::move(callback)});
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name)
{
    for (auto& observer : m_observers)
        if (observer.owner == owner && observer.name == name)
            observer.removed = true;
    // Erasing during a post would shift the entries under its index loop. The mark alone already
    // stops further calls, even later in the same post.
    if (m_postingDepth == 0)
        std::erase_if(m_observers, [](const Observer& o) { return o.removed; });
}

void NotificationCenter::removeAllObservers(const void* owner)
{
    for (auto& observer : m_observers)
        if (observer.owner == owner)
            observer.removed = true;
    if (m_postingDepth == 0)
        std::erase_if(m_observers, [](const Observer& o) { return o.removed; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    ++m_postingDepth;
    // Index loop: callbacks may append observers, which must not be called for this post.
    const std::size_t count = m_observers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_observers[i].removed || m_observers[i].name != name)
            continue;
        Callback callback = m_observers[i].callback; // survives a reallocation by the callback
        callback(object);
    }
    // A nested post drops the depth from 2 to 1 and erases nothing, because the outer loop still
    // relies on its indexes.
    if (--m_postingDepth == 0)
        std::erase_if(m_observers, [](const Observer& o) { return o.removed; });
}

} // namespace kite
