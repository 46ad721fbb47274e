#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"
#include "framework/CFLayer.h"

/// The plain face of a screen whose art is not built yet: a colour background and the screen's name.
class PlaceholderScreen : public CFLayer {
public:
    static constexpr const char* kTitleName = "title";
    static constexpr const char* kBackButtonName = "btn_back";

    /// A new scene holding a new `Screen` (made by its `create`), autoreleased; null when either fails.
    template <typename Screen>
    static engine::Scene* sceneWith() {
        engine::Scene* scene = engine::Scene::create();
        if (scene == nullptr) return nullptr;
        Screen* screen = Screen::create();
        if (screen == nullptr) return nullptr;
        scene->addChild(screen);
        return scene;
    }

    /// The CFLayer's initialisation, then the background in `color` and `title` at the screen's middle.
    bool initWithTitle(const std::string& title, const engine::Color4B& color);
    /// Adds the button "btn_back" at the top left that goes back to the town map.
    void addBackToMapButton();

protected:
    PlaceholderScreen() = default;
};

/// An activity screen until its own art and play arrive: its name, a way back to the map, and the back
/// key asking whether to leave for the map (the "title1" popup).
class ActivityPlaceholder : public PlaceholderScreen {
public:
    bool initActivity(const std::string& title, const engine::Color4B& color);

protected:
    ActivityPlaceholder() = default;
};
