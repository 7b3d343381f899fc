/*
 * The count changes without atomics or locks, so an object must stay on one thread.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <cassert>

namespace kite {

Ref::~Ref() = default;

void Ref::retain()
{
    assert(m_referenceCount > 0 && "retain on a released object");
    ++m_referenceCount;
}

void Ref::release()
{
    assert(m_referenceCount > 0 && "release on a released object");
    // The object may be gone after this, so no member is touched.
    if (--m_referenceCount == 0)
        delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::shared().add(this);
    return this;
}

} // namespace kite
