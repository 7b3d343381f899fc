#pragma once

// The scene graph as JSON for the headless driver's `dump` command: one object per node with its
// type, transform, box (in the parent's coordinates), z, tag, visibility, opacity, colour and
// children in drawing order, plus "file", "enabled" and "class" where they apply.

#include <nlohmann/json.hpp>

namespace kite {

class Node;

nlohmann::json dumpNode(const Node& node);

} // namespace kite
