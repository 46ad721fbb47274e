#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace engine {
class Texture2D;
}

/// The scene every change passes through. Nothing is preloaded, so its resources count as loaded as soon
/// as it is made; `loadRes` is there for changes that want pictures loaded in the background first.
class LoadingScene : public engine::Scene {
public:
    /// Autoreleased, or null when initialisation fails.
    static LoadingScene* create();

    /// The scene's own initialisation, then the controller hears that the resources are loaded.
    bool init() override;
    /// The engine's handling, then the texture cache drops every texture no node uses.
    void onEnterTransitionDidFinish() override;

    /// Adds `node` as a child unless it already has a parent.
    virtual void addLoadingLayer(engine::Node* node);
    /// Loads `file` in the background; the controller waits until every requested picture is in.
    virtual void loadRes(const std::string& file);
    virtual void loadCallback(engine::Texture2D* texture);

protected:
    LoadingScene() = default;

private:
    int requested_ = 0;
    int loaded_ = 0;
    bool loadingStarted_ = false;
};
