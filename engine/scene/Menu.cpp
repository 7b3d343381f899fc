/*
 * Follows one finger at a time through m_tracking and m_selectedItem. touchBegan() claims a touch
 * that lands on an item, touchMoved() shifts the press to whatever item is under the finger, and
 * touchEnded() fires the item still pressed. Since m_selectedItem is a plain pointer to a child,
 * every path that takes children away or ends the registration goes through resetTracking() first.
 */
#include "engine/scene/Menu.h"

#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"

#include <nlohmann/json.hpp>

namespace kite {

Menu::Menu()
{
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kHandlerPriority);
    setSwallowsTouches(false);
    // The menu is not running yet, so this only sets the flag; onEnter() does the registration.
    setTouchEnabled(true);
}

Menu* Menu::create() { return create(std::vector<MenuItem*> {}); }

Menu* Menu::create(const std::vector<MenuItem*>& items)
{
    Menu* menu = makeAutoreleased<Menu>();
    return menu->initWithItems(items) ? menu : nullptr;
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items)
{
    // Layer::init() is named outright, because a virtual init() call would come back here without
    // end.
    if (!Layer::init()) return false;
    setPosition(0.f, 0.f);
    int z = 0;
    // Later items lie higher, and null entries use up no z: { a, null, b } gives a = 0 and b = 1.
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    return true;
}

void Menu::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Done here as well because setTouchEnabled() does not unregister a menu that is not running.
    if (!enabled) resetTracking();
    setTouchEnabled(enabled);
}

bool Menu::isShownInTree() const
{
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const
{
    const auto& children = getChildren();
    // Walks the children backwards, so the one on top wins where items overlap.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // An item scaled to nothing (by itself or an ancestor) covers no point.
        const AffineTransform toWorld = item->nodeToWorldTransform();
        if (!toWorld.isInvertible()) continue;
        // The touch is brought into the item's space, so scaled or rotated items are hit
        // correctly. With an unscaled item whose origin is at (50, 60), a touch at (70, 80)
        // becomes (20, 20).
        const Vec2 local = toWorld.inverted().apply(touch->getLocation());
        if (item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch)
{
    // A second finger is refused while the first is being tracked.
    if (m_tracking || !m_enabled || !isShownInTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_selectedItem = item;
    m_tracking = true;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch)
{
    if (!m_tracking) return;
    MenuItem* current = itemForTouch(touch);
    if (current == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    // May become null when the finger slides off; tracking goes on, so sliding back onto an item
    // presses it again.
    m_selectedItem = current;
    if (m_selectedItem) m_selectedItem->selected();
}

void Menu::touchEnded(Touch* touch)
{
    if (!m_tracking) return;
    // The callback run by activate() may remove the menu or the item, so both are held until the
    // end. The press is cleared before the callback, which therefore finds the menu waiting again.
    RefPtr<Menu> keep(this);
    RefPtr<MenuItem> item(m_selectedItem);
    m_selectedItem = nullptr;
    m_tracking = false;
    if (item) {
        item->unselected();
        item->activate();
    }
}

void Menu::touchCancelled(Touch* touch) { resetTracking(); }

void Menu::resetTracking()
{
    if (m_selectedItem) m_selectedItem->unselected();
    m_selectedItem = nullptr;
    m_tracking = false;
}

void Menu::onExit()
{
    // Layer::onExit() unregisters only when touch is enabled; this ends the press in either case.
    resetTracking();
    Layer::onExit();
}

void Menu::unregisterFromTouchDispatcher()
{
    resetTracking();
    Layer::unregisterFromTouchDispatcher();
}

void Menu::removeChild(Node* child, bool cleanup)
{
    // Must come before the removal, as the child may be destroyed by it and unselected() needs it
    // alive.
    if (child && child == m_selectedItem) resetTracking();
    Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildren(bool cleanup)
{
    resetTracking();
    Layer::removeAllChildren(cleanup);
}

void Menu::alignItemsHorizontally(float padding)
{
    const auto& children = getChildren();
    // Starting at -padding cancels the one gap too many. Items 40 and 60 wide at scale 1 with
    // padding 5 give 105, so x starts at -52.5 and the centres land at -32.5 and 22.5.
    float width = -padding;
    for (const Node* child : children)
        width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2.f;
    for (Node* child : children) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.f, 0.f);
        x += w + padding;
    }
}

void Menu::alignItemsVertically(float padding)
{
    const auto& children = getChildren();
    float height = -padding;
    for (const Node* child : children)
        height += child->getContentSize().height * child->getScaleY() + padding;
    // Starts at the top edge and goes down, so the first child is the highest.
    float y = height / 2.f;
    for (Node* child : children) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0.f, y - h / 2.f);
        y -= h + padding;
    }
}

void Menu::dumpExtra(nlohmann::json& out) const
{
    Layer::dumpExtra(out);
    out["enabled"] = isEnabled();
}

} // namespace kite
