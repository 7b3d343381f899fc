#pragma once

// The root of what the director shows: a node the size of the window.

#include "engine/scene/Node.h"

namespace kite {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }

    Scene();

protected:
    ~Scene() override = default;
};

} // namespace kite
