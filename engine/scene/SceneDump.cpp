/*
 * Turns a node and its whole subtree into nested JSON by recursion, leaving type-specific fields
 * to dumpExtra.
 */
#include "engine/scene/SceneDump.h"

#include "engine/scene/Node.h"

namespace kite {

nlohmann::json dumpNode(const Node& node)
{
    const Rect box = node.getBoundingBox();
    // Colour and opacity are the node's own values, without what ancestors cascade down.
    const Color3B color = node.getColor();
    nlohmann::json out = {
        { "type", node.typeName() },
        { "x", node.getPositionX() },
        { "y", node.getPositionY() },
        { "scaleX", node.getScaleX() },
        { "scaleY", node.getScaleY() },
        { "rotation", node.getRotation() },
        { "anchor", { node.getAnchorPoint().x, node.getAnchorPoint().y } },
        { "size", { node.getContentSize().width, node.getContentSize().height } },
        { "bbox", { box.origin.x, box.origin.y, box.size.width, box.size.height } },
        { "z", node.getZOrder() },
        { "tag", node.getTag() },
        { "visible", node.isVisible() },
        { "opacity", node.getOpacity() },
        { "color", { color.r, color.g, color.b } },
    };
    // Runs after the common fields, so a type that writes one of their names replaces that value.
    node.dumpExtra(out);
    // An explicit array, so that a leaf yields an empty list and not null.
    nlohmann::json children = nlohmann::json::array();
    for (const Node* child : node.getChildren())
        children.push_back(dumpNode(*child));
    out["children"] = std::move(children);
    return out;
}

} // namespace kite
