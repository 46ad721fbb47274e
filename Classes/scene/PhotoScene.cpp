/*
 * Shows a plain activity screen titled "Photo shoot" on light grey; initActivity supplies the ways
 * back to the map.
 */
#include "scene/PhotoScene.h"

engine::Scene* PhotoScene::scene() {
    return sceneWith<PhotoScene>();
}

PhotoScene* PhotoScene::create() {
    auto* layer = new PhotoScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool PhotoScene::init() {
    return initActivity("Photo shoot", engine::Color4B(235, 235, 235, 255));
}
