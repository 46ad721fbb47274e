#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A full-screen container: sized to the design area, its origin at its position (it ignores the anchor
/// for placement).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

protected:
    Layer();
};

} // namespace engine
