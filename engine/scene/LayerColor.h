#pragma once

// A layer filled with one colour, drawn through the sprite batch as an untextured quad.

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace kite {

class LayerColor : public Layer {
public:
    // The window's size.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool initWithColor(Color4B color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* typeName() const override { return "LayerColor"; }

    LayerColor() = default;

protected:
    ~LayerColor() override = default;
};

} // namespace kite
