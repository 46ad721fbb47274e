#pragma once

#include "scene/PlaceholderScreen.h"

/// The cover, for now its name and the play button "btn_play" that leads to the town map.
class HomeScene : public PlaceholderScreen {
public:
    static constexpr const char* kPlayButtonName = "btn_play";

    /// A new scene holding a new HomeScene, autoreleased.
    static engine::Scene* scene();
    /// Autoreleased, or null when initialisation fails.
    static HomeScene* create();

    bool init() override;

protected:
    HomeScene() = default;
};
