#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what the director shows: sized to the design area, origin at the bottom-left.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene();
};

} // namespace engine
