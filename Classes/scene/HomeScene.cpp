#include "scene/HomeScene.h"

#include "framework/CMVisibleRect.h"
#include "scene/PlaceholderButton.h"
#include "scene/SceneEnterController.h"

engine::Scene* HomeScene::scene() {
    return sceneWith<HomeScene>();
}

HomeScene* HomeScene::create() {
    auto* layer = new HomeScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool HomeScene::init() {
    if (!initWithTitle("Cover", engine::Color4B(255, 240, 200, 255))) return false;
    const engine::Vec2 origin = CMVisibleRect::getPosition(320.0f - PlaceholderButton::kWidth * 0.5f, 300.0f);
    if (PlaceholderButton* play = PlaceholderButton::create(kPlayButtonName, "Play", origin, [] {
            SingleTon<SceneEnterController>::getInstance()->enterMapScene();
        })) {
        addToUILayer(play);
    }
    return true;
}
