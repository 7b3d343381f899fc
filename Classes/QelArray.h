#pragma once

// The game's object array: it retains what is put into it and releases it when it goes away,
// so the objects outlive the frame they were made in (auto-released strings of file names, for
// example) for as long as the array lives. Made with its constructor it starts with one
// reference owned by the maker and is not auto-released.

#include "engine/base/Ref.h"

#include <cstddef>
#include <vector>

class QelArray : public kite::Ref {
public:
    QelArray() = default;
    // The usual way to make one: the RefPtr holds the maker's reference.
    static kite::RefPtr<QelArray> owned() { return kite::RefPtr<QelArray>::adopt(new QelArray()); }

    // Appends `object` and retains it; null is ignored.
    void setObject(kite::Ref* object);

    std::size_t count() const { return m_objects.size(); }
    // Null when `index` is out of range.
    kite::Ref* objectAtIndex(std::size_t index) const;
    void removeAllObjects() { m_objects.clear(); }

    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

protected:
    ~QelArray() override;

private:
    std::vector<kite::RefPtr<kite::Ref>> m_objects;
};
