/*
 * Keeps counted references in the order of insertion; the same object may appear twice.
 */
#include "QelArray.h"

QelArray::~QelArray() = default;

void QelArray::setObject(kite::Ref* object)
{
    if (object) m_objects.emplace_back(object);
}

kite::Ref* QelArray::objectAtIndex(std::size_t index) const
{
    return index < m_objects.size() ? m_objects[index].get() : nullptr;
}
