#pragma once

// The game's sprite: a picture from a file, placed, scaled, turned and hidden through the
// toolkit's verbs. Positions are window units (callers convert from the design space).

#include "engine/scene/Sprite.h"

namespace kite {
class Action;
}

class QelImage : public kite::Sprite {
public:
    // A sprite of the picture `file` at (x, y), added to `parent` at z 0; owned by the parent.
    static QelImage* imageAdd(kite::Node* parent, const char* file, float x, float y);

    // Shows the picture `file` (through the texture cache) in the sprite's old rectangle, so the
    // size stays what it was even when the new picture is larger or smaller.
    void imageChange(const char* file);

    void applyPosition(float x, float y) { setPosition(x, y); }
    void applyRotation(float angle) { setRotation(angle); }
    void applyScale(float scale) { setScale(scale); }
    void applyScaleX(float scale) { setScaleX(scale); }
    void applyScaleY(float scale) { setScaleY(scale); }
    void applyAnchorPoint(float ax, float ay) { setAnchorPoint({ ax, ay }); }
    // true hides, false shows.
    void applyHidden(bool hidden) { setVisible(!hidden); }
    void applyAction(kite::Action* action) { runAction(action); }

    float fetchPositionX() const { return getPositionX(); }
    float fetchPositionY() const { return getPositionY(); }
    float fetchScaleY() const { return getScaleY(); }

    QelImage() = default;

protected:
    ~QelImage() override = default;
};
