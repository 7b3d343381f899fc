#pragma once

// A layer of menu items that takes single touches at priority 0 without swallowing them: a touch
// on an item claims it, and the same touch still reaches every other handler. Only a menu that is
// enabled, visible and whose ancestors are all visible takes touches; the item under the finger
// (its content rectangle, in the item's own space) is pressed, and fires when the finger lifts on
// it. Subclasses (a scrolling menu) override the single-touch handlers.

#include "engine/scene/Layer.h"

#include <vector>

namespace kite {

class MenuItem;

class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = 0;

    static Menu* create();
    static Menu* create(const std::vector<MenuItem*>& items);
    bool init() override;
    // Null entries are skipped.
    virtual bool initWithItems(const std::vector<MenuItem*>& items);

    // The touch switch: a disabled menu takes no touches; enabling registers it again, which
    // puts it first among the handlers of its priority.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled && isTouchEnabled(); }

    // Items side by side (or one above the other) in order of children, each taking its width
    // (height) times its scale, `padding` apart, the row centred on the menu's origin.
    void alignItemsHorizontally(float padding = 5.f);
    void alignItemsVertically(float padding = 5.f);

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;

    void onExit() override;
    // The touch in hand is lost with the registration: the press ends without firing.
    void unregisterFromTouchDispatcher() override;
    // Removing the pressed item ends the press: it fires nothing.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    // The enabled, visible item whose rectangle holds the touch, the topmost first; or null.
    MenuItem* itemForTouch(const Touch* touch) const;
    MenuItem* getSelectedItem() const { return m_selectedItem; }
    bool isTracking() const { return m_tracking; }
    // Visible itself and all its ancestors.
    bool isShownInTree() const;

    const char* typeName() const override { return "Menu"; }
    void dumpExtra(nlohmann::json& out) const override;

    Menu();

protected:
    ~Menu() override = default;

    // Clears the pressed item and goes back to waiting.
    void resetTracking();

    MenuItem* m_selectedItem = nullptr; // a child; not owned separately
    bool m_tracking = false;

private:
    bool m_enabled = true;
};

} // namespace kite
