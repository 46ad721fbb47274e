/*
 * Builds the dress-up screen by handing a title and a background colour to the placeholder base,
 * which does the rest.
 */
#include "scene/DressUpScene.h"

engine::Scene* DressUpScene::scene() {
    return sceneWith<DressUpScene>();
}

DressUpScene* DressUpScene::create() {
    auto* layer = new DressUpScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool DressUpScene::init() {
    return initActivity("Dress-up", engine::Color4B(245, 215, 235, 255));
}
