#pragma once

#include "scene/PlaceholderScreen.h"

/// The bag-design table, for now its name over a colour and a way back to the town map.
class BagScene : public ActivityPlaceholder {
public:
    /// A new scene holding a new BagScene, autoreleased.
    static engine::Scene* scene();
    /// Autoreleased, or null when initialisation fails.
    static BagScene* create();

    bool init() override;

protected:
    BagScene() = default;
};
