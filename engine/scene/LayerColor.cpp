/*
 * Keeps its fill in the node's own colour, opacity and content size, and turns them into one quad
 * each time it is drawn.
 */
#include "engine/scene/LayerColor.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace kite {

LayerColor* LayerColor::create(Color4B color)
{
    const Size win = Director::shared().getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height)
{
    LayerColor* layer = makeAutoreleased<LayerColor>();
    return layer->initWithColor(color, width, height) ? layer : nullptr;
}

bool LayerColor::initWithColor(Color4B color, float width, float height)
{
    if (!Layer::init()) return false;
    setColor({ color.r, color.g, color.b });
    setOpacity(color.a);
    // Must follow Layer::init(), which sets the window's size.
    setContentSize({ width, height });
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld)
{
    const Size size = getContentSize();
    const std::uint8_t opacity = getDisplayedOpacity();
    // An empty or fully transparent layer sends nothing to the renderer.
    if (size.width <= 0.f || size.height <= 0.f || opacity == 0) return;
    const Color3B color = getDisplayedColor();
    Renderer::Quad quad;
    // Corners run bottom left, bottom right, top left, top right, and the uv list below keeps that
    // order, with v = 1 at the bottom.
    quad.corners = { nodeToWorld.apply(Vec2 { 0.f, 0.f }), nodeToWorld.apply(Vec2 { size.width, 0.f }),
        nodeToWorld.apply(Vec2 { 0.f, size.height }), nodeToWorld.apply(Vec2 { size.width, size.height }) };
    quad.uv = { Vec2 { 0.f, 1.f }, Vec2 { 1.f, 1.f }, Vec2 { 0.f, 0.f }, Vec2 { 1.f, 0.f } };
    quad.color = { color.r, color.g, color.b, opacity };
    renderer.drawQuad(nullptr, quad);
}

} // namespace kite
