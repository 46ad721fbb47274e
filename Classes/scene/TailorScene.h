#pragma once

#include "scene/PlaceholderScreen.h"

/// The tailoring workshop, for now its name over a colour and a way back to the town map.
class TailorScene : public ActivityPlaceholder {
public:
    /// A new scene holding a new TailorScene, autoreleased.
    static engine::Scene* scene();
    /// Autoreleased, or null when initialisation fails.
    static TailorScene* create();

    bool init() override;

protected:
    TailorScene() = default;
};
