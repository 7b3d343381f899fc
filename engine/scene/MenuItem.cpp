/*
 * Holds the enabled and pressed flags and runs the callback. The pressed flag is only recorded
 * here; activate() depends on the enabled flag and on a callback being set.
 */
#include "engine/scene/MenuItem.h"

#include <nlohmann/json.hpp>

namespace kite {

MenuItem::MenuItem()
{
    setAnchorPoint({ 0.5f, 0.5f });
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

MenuItem* MenuItem::create(Callback callback)
{
    MenuItem* item = makeAutoreleased<MenuItem>();
    return item->initWithCallback(std::move(callback)) ? item : nullptr;
}

bool MenuItem::initWithCallback(Callback callback)
{
    if (!init()) return false;
    m_callback = std::move(callback);
    return true;
}

void MenuItem::setEnabled(bool enabled) { m_enabled = enabled; }

void MenuItem::selected() { m_selected = true; }

void MenuItem::unselected() { m_selected = false; }

void MenuItem::activate()
{
    if (!m_enabled || !m_callback) return;
    // The callback may remove this item from the scene: keep it alive until it returns.
    RefPtr<MenuItem> keep(this);
    // A copy is called, so a callback that replaces itself through setCallback() does not destroy
    // the function still running.
    Callback callback = m_callback;
    callback(this);
}

Rect MenuItem::rect() const
{
    const Size size = getContentSize();
    return { 0.f, 0.f, size.width, size.height };
}

void MenuItem::dumpExtra(nlohmann::json& out) const { out["enabled"] = m_enabled; }

} // namespace kite
