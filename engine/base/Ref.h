#pragma once

#include <cstdint>
#include <utility>

namespace kite {

// Intrusive reference count. An object starts with one reference owned by its creator;
// `autorelease` hands that reference to the pool, which drops it at the end of the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    Ref* autorelease();
    std::uint32_t referenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    std::uint32_t m_referenceCount = 1;
};

// Creates a T, hands its first reference to the auto-release pool and returns it.
// The object lives to the end of the frame unless someone retains it.
template <typename T, typename... Args>
T* makeAutoreleased(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

// Owning smart pointer over a Ref: retains on copy, releases on destruction.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object) { if (m_object) m_object->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~RefPtr() { if (m_object) m_object->release(); }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    // Takes over a reference the caller already owns (for example a fresh `new`).
    static RefPtr adopt(T* object)
    {
        RefPtr ptr;
        ptr.m_object = object;
        return ptr;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    void reset() { *this = RefPtr(); }

    friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.m_object == b.m_object; }

private:
    T* m_object = nullptr;
};

} // namespace kite
