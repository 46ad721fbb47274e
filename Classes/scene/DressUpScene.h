#pragma once

#include "scene/PlaceholderScreen.h"

/// The dress-up room, for now its name over a colour and a way back to the town map.
class DressUpScene : public ActivityPlaceholder {
public:
    /// A new scene holding a new DressUpScene, autoreleased.
    static engine::Scene* scene();
    /// Autoreleased, or null when initialisation fails.
    static DressUpScene* create();

    bool init() override;

protected:
    DressUpScene() = default;
};
