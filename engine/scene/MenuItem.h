#pragma once

// A tappable node inside a Menu: enabled flag, selected (pressed) state and the callback that
// receives the item as sender when it is activated.

#include "engine/scene/Node.h"

#include <functional>

namespace kite {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback = {});
    bool initWithCallback(Callback callback);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    bool isSelected() const { return m_selected; }
    // Pressed look while a finger is on the item.
    virtual void selected();
    virtual void unselected();
    // Calls the callback if the item is enabled.
    virtual void activate();
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    // The item's content rectangle in its own coordinates: the area that takes taps.
    Rect rect() const;

    const char* typeName() const override { return "MenuItem"; }
    void dumpExtra(nlohmann::json& out) const override;

    MenuItem();

protected:
    ~MenuItem() override = default;

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

} // namespace kite
