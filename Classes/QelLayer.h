#pragma once

// The game's colour layer: a filled rectangle (a dimmer, a panel) added to a parent.

#include "engine/scene/LayerColor.h"

namespace kite {
class Action;
}

class QelLayer : public kite::LayerColor {
public:
    // Window-sized, colour (r, g, b) at opacity a (0 to 255 each), added to `parent` at z 0.
    static QelLayer* layerAdd(kite::Node* parent, int r, int g, int b, int a);
    // As above, then resized to width x height.
    static QelLayer* layerAdd(kite::Node* parent, int r, int g, int b, int a, float width, float height);

    void applyPosition(float x, float y) { setPosition(x, y); }
    // true hides, false shows.
    void applyHidden(bool hidden) { setVisible(!hidden); }
    void applyAction(kite::Action* action) { runAction(action); }
    float fetchPositionX() const { return getPositionX(); }

    QelLayer() = default;

protected:
    ~QelLayer() override = default;
};
