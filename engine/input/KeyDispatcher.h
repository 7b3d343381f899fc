#pragma once

// Delivers the Back key to the registered keypad handlers (layers with the Back key enabled),
// in order of registration. Adding and removing during a dispatch is safe.

#include <vector>

namespace kite {

class KeypadDelegate {
public:
    virtual void keyBackClicked() { }

protected:
    ~KeypadDelegate() = default;
};

// Handlers are borrowed: each removes itself before it dies.
class KeyDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(const KeypadDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(const KeypadDelegate* delegate) const;

    void dispatchBack();

private:
    struct Entry {
        KeypadDelegate* delegate = nullptr;
        bool removed = false;
    };
    void compact();

    std::vector<Entry> m_delegates;
    int m_locked = 0;
};

} // namespace kite
