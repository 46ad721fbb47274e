/*
 * Makes a node that fills the window: the constructor presets a centred anchor, and init() then
 * derives its points from the window size.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene::Scene() {
    ignoreAnchorPointForPosition_ = true;
    anchorPoint_ = Vec2(0.5f, 0.5f);
}

Scene* Scene::create() {
    auto* scene = new Scene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace engine
