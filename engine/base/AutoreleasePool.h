#pragma once

#include <vector>

namespace kite {

class Ref;

// Holds the references handed over by `Ref::autorelease` until `drain`, which the
// director calls at the end of every frame. Single-threaded: the game thread only.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object);
    // Releases every pooled reference; objects pooled while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

} // namespace kite
