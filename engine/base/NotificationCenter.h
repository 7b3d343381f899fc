#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace kite {

// Named broadcasts inside the game thread ("event_come_to_foreground" after the GL context came
// back, for example). Observers are identified by an owner pointer so that a node can drop all of
// its registrations when it goes away.
class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter& shared();

    void addObserver(const void* owner, std::string name, Callback callback);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers(const void* owner);
    // Calls every observer of `name` in the order they were added. Observers may add or remove
    // registrations while being called; removed ones are not called any more.
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        const void* owner;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<Observer> m_observers;
    int m_postingDepth = 0;
};

} // namespace kite
