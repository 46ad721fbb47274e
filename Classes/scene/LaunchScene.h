#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

/// The first scene of a launch. For now a white screen with the app's name that leads nowhere; the logo
/// animation and the way on to the cover take its place later.
class LaunchScene : public engine::Layer {
public:
    /// A new scene holding a new LaunchScene, autoreleased.
    static engine::Scene* scene();
    /// Autoreleased, or null when initialisation fails.
    static LaunchScene* create();

    bool init() override;

protected:
    LaunchScene() = default;
};
