/*
 * Collects raw Ref pointers and calls release once per entry at drain, so an object added twice is
 * released twice.
 */
#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace kite {

AutoreleasePool& AutoreleasePool::shared()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object)
{
    m_objects.push_back(object);
}

void AutoreleasePool::drain()
{
    std::vector<Ref*> draining;
    // Swapping first keeps the loop valid when a release adds to the pool.
    draining.swap(m_objects);
    for (Ref* object : draining)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

} // namespace kite
