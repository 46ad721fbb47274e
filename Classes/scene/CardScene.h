#pragma once

#include "scene/PlaceholderScreen.h"

/// The card-design table, for now its name over a colour and a way back to the town map.
class CardScene : public ActivityPlaceholder {
public:
    /// A new scene holding a new CardScene, autoreleased.
    static engine::Scene* scene();
    /// Autoreleased, or null when initialisation fails.
    static CardScene* create();

    bool init() override;

protected:
    CardScene() = default;
};
