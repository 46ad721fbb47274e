#pragma once

#include "scene/PlaceholderScreen.h"

/// The photo shoot, for now its name over a colour and a way back to the town map.
class PhotoScene : public ActivityPlaceholder {
public:
    /// A new scene holding a new PhotoScene, autoreleased.
    static engine::Scene* scene();
    /// Autoreleased, or null when initialisation fails.
    static PhotoScene* create();

    bool init() override;

protected:
    PhotoScene() = default;
};
