/*
 * Builds the tailoring workshop: init() hands its title and background colour to
 * ActivityPlaceholder::initActivity, whose failure makes create() return null.
 */
#include "scene/TailorScene.h"

engine::Scene* TailorScene::scene() {
    return sceneWith<TailorScene>();
}

TailorScene* TailorScene::create() {
    auto* layer = new TailorScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool TailorScene::init() {
    return initActivity("Tailor workshop", engine::Color4B(250, 228, 200, 255));
}
