#pragma once

#include "scene/PlaceholderScreen.h"

/// The town map, for now its name and one button per activity: "tailor", "bag", "dress", "card" and
/// "photo" enter it with an interstitial. The back key asks whether to leave for the cover.
class MapScene : public PlaceholderScreen {
public:
    /// A new scene holding a new MapScene, autoreleased.
    static engine::Scene* scene();
    /// Autoreleased, or null when initialisation fails.
    static MapScene* create();

    bool init() override;

protected:
    MapScene() = default;
};
