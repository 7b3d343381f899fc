#pragma once

// One finger on the screen, from the moment it goes down until it lifts. Locations are window
// points (320 x 480, origin bottom-left).

#include "engine/base/Geometry.h"

namespace kite {

// Owned by the TouchDispatcher; valid from touches-began to the end of the touches-ended or
// touches-cancelled dispatch of the same finger. Handlers keep the id, not the pointer.
class Touch {
public:
    Touch(int id, Vec2 location)
        : m_id(id)
        , m_location(location)
        , m_previous(location)
        , m_start(location)
    {
    }

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previous; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }
    // The location in surface pixels with the origin top-left, as the platform reported it;
    // Director::convertToGL turns it back into window points.
    Vec2 getLocationInView() const;
    Vec2 getPreviousLocationInView() const;

    void moveTo(Vec2 location)
    {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

} // namespace kite
