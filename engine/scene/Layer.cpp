/*
 * Ties a node's life in the scene to the director's touch and key dispatchers. The setters store
 * what the layer wants and touch a dispatcher only while the layer is running; onEnter() and
 * onExit() apply the stored flags otherwise. Touch registration goes through two virtual methods,
 * so a subclass that overrides them is also reached from the setters.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

namespace kite {

Layer::Layer()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({ 0.5f, 0.5f });
    setContentSize(Director::kWinSize);
}

Layer::~Layer()
{
    // The check keeps a layer that outlives the director from using its dispatchers. Removal
    // ignores the flags, and inside a destructor the virtual call runs Layer's own version, not a
    // subclass's.
    if (Director::exists()) {
        unregisterFromTouchDispatcher();
        Director::shared().getKeyDispatcher()->removeDelegate(this);
    }
}

Layer* Layer::create()
{
    Layer* layer = makeAutoreleased<Layer>();
    return layer->init() ? layer : nullptr;
}

bool Layer::init()
{
    setContentSize(Director::shared().getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled)
{
    // An unchanged value returns early, so a running layer is not registered twice.
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterFromTouchDispatcher();
}

// The dispatcher is told the mode, priority and swallowing only at registration, so a change needs
// a new one. For a menu, unregistering also ends the press in hand.
void Layer::reregister()
{
    if (m_touchEnabled && isRunning()) {
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::setTouchMode(TouchMode mode)
{
    if (m_touchMode == mode) return;
    m_touchMode = mode;
    reregister();
}

void Layer::setTouchPriority(int priority)
{
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    reregister();
}

void Layer::setSwallowsTouches(bool swallows)
{
    if (m_swallowsTouches == swallows) return;
    m_swallowsTouches = swallows;
    reregister();
}

void Layer::setKeypadEnabled(bool enabled)
{
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!isRunning()) return;
    KeyDispatcher& keys = *Director::shared().getKeyDispatcher();
    if (enabled)
        keys.addDelegate(this);
    else
        keys.removeDelegate(this);
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher& touches = *Director::shared().getTouchDispatcher();
    if (m_touchMode == TouchMode::AllAtOnce)
        touches.addStandardDelegate(this, m_touchPriority);
    else
        touches.addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
}

void Layer::unregisterFromTouchDispatcher()
{
    TouchDispatcher& touches = *Director::shared().getTouchDispatcher();
    // Both kinds are removed because setTouchMode() stores the new mode before it registers again,
    // so m_touchMode may no longer tell how the layer was added.
    touches.removeDelegate(static_cast<StandardTouchDelegate*>(this));
    touches.removeDelegate(static_cast<TargetedTouchDelegate*>(this));
}

void Layer::onEnter()
{
    // Handlers first, as a layer entering is ready for the next touch.
    if (m_touchEnabled) registerWithTouchDispatcher();
    if (m_keypadEnabled) Director::shared().getKeyDispatcher()->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit()
{
    if (m_touchEnabled) unregisterFromTouchDispatcher();
    if (m_keypadEnabled) Director::shared().getKeyDispatcher()->removeDelegate(this);
    Node::onExit();
}

std::string Layer::className() const
{
    // typeid on a polymorphic object gives its dynamic type. For a Menu the demangled name is
    // "kite::Menu"; the last "::" is at index 4, so six characters are erased and "Menu" is left.
    // If demangling fails, the mangled name is used.
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void Layer::dumpExtra(nlohmann::json& out) const { out["class"] = className(); }

} // namespace kite
