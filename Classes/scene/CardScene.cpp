#include "scene/CardScene.h"

engine::Scene* CardScene::scene() {
    return sceneWith<CardScene>();
}

CardScene* CardScene::create() {
    auto* layer = new CardScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool CardScene::init() {
    return initActivity("Card design", engine::Color4B(215, 230, 250, 255));
}
