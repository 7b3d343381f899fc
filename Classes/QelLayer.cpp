/*
 * Creates colour layers; the short form looks up the window size and calls the long one, which
 * builds and attaches the layer.
 */
#include "QelLayer.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <cstdint>

namespace {

// Clamping must come before the narrowing cast: 300 becomes 255, where the cast alone would wrap
// it to 44.
std::uint8_t channel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

} // namespace

QelLayer* QelLayer::layerAdd(kite::Node* parent, int r, int g, int b, int a)
{
    const kite::Size window = kite::Director::shared().getWinSize();
    return layerAdd(parent, r, g, b, a, window.width, window.height);
}

QelLayer* QelLayer::layerAdd(kite::Node* parent, int r, int g, int b, int a, float width, float height)
{
    QelLayer* layer = kite::makeAutoreleased<QelLayer>();
    if (!layer->initWithColor({ channel(r), channel(g), channel(b), channel(a) }, width, height))
        return nullptr;
    if (parent) parent->addChild(layer);
    return layer;
}
