#include "scene/BagScene.h"

engine::Scene* BagScene::scene() {
    return sceneWith<BagScene>();
}

BagScene* BagScene::create() {
    auto* layer = new BagScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool BagScene::init() {
    return initActivity("Bag design", engine::Color4B(220, 240, 210, 255));
}
