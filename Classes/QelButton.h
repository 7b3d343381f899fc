#pragma once

// The game's button holder: a menu with exactly one image item, so every button can be moved,
// animated and switched on and off on its own. The menu takes single touches at priority 0
// without swallowing them. Switching a button's touch off is setEnabled(false) on its menu.

#include "engine/scene/Menu.h"

namespace kite {
class Action;
class MenuItem;
} // namespace kite

class QelButton : public kite::Menu {
public:
    // A menu holding just `item`, at (x, y) in `parent` (z 0); the item stays at (0, 0) inside
    // it, so its centre is at (x, y). Further arguments, which some call sites pass, are ignored.
    template <typename... Ignored>
    static QelButton* btnAdd(kite::MenuItem* item, kite::Node* parent, float x, float y, Ignored&&...)
    {
        return make(item, parent, x, y);
    }

    void applyPosition(float x, float y) { setPosition(x, y); }
    void applyAction(kite::Action* action) { runAction(action); }

    QelButton() = default;

protected:
    ~QelButton() override = default;

private:
    static QelButton* make(kite::MenuItem* item, kite::Node* parent, float x, float y);
};
