#pragma once

// A window-sized node that can take touches and the Back key. By default a layer with touch
// enabled receives all touches of an event together (touchesBegan & co.); a layer may switch to
// single touches with a priority (touchBegan & co., as menus and scrollers do) or override
// registerWithTouchDispatcher. Handlers are registered while the layer is in the running scene.

#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

#include <string>

namespace kite {

enum class TouchMode { AllAtOnce, OneByOne };

class Layer : public Node, public StandardTouchDelegate, public TargetedTouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Changing the mode or priority while registered registers again.
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    // Single-touch mode only: a claimed touch is not offered to later handlers.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return m_swallowsTouches; }
    // The Back key reaches keyBackClicked.
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    // Registers this layer with the director's touch dispatcher, per mode and priority.
    virtual void registerWithTouchDispatcher();
    virtual void unregisterFromTouchDispatcher();

    void onEnter() override;
    void onExit() override;

    const char* typeName() const override { return "Layer"; }
    // The layer's class for the scene dump: the most derived C++ class name, without namespace.
    virtual std::string className() const;
    void dumpExtra(nlohmann::json& out) const override;

    Layer();

protected:
    ~Layer() override;

private:
    void reregister();

    bool m_touchEnabled = false;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
    bool m_swallowsTouches = false;
    bool m_keypadEnabled = false;
};

} // namespace kite
