#include "scene/MapScene.h"

#include "engine/scene/Director.h"
#include "framework/CMVisibleRect.h"
#include "framework/PopDialog.h"
#include "scene/PlaceholderButton.h"
#include "scene/SceneEnterController.h"

namespace {

struct Shop {
    const char* name;
    const char* caption;
    void (SceneEnterController::*enter)();
};

const Shop kShops[] = {
    {"tailor", "Tailor", &SceneEnterController::enterTailorSceneWithCross},
    {"bag", "Bag", &SceneEnterController::enterBagSceneWithCross},
    {"dress", "Dress-up", &SceneEnterController::enterDressSceneWithCross},
    {"card", "Card", &SceneEnterController::enterCardSceneWithCross},
    {"photo", "Photo", &SceneEnterController::enterPhotoSceneWithCross},
};

// Design points: the column of shop buttons below the title.
constexpr float kFirstShopY = 460.0f;
constexpr float kShopStep = 100.0f;

} // namespace

engine::Scene* MapScene::scene() {
    return sceneWith<MapScene>();
}

MapScene* MapScene::create() {
    auto* layer = new MapScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool MapScene::init() {
    if (!initWithTitle("Town map", engine::Color4B(200, 235, 200, 255))) return false;
    float y = kFirstShopY;
    for (const Shop& shop : kShops) {
        const engine::Vec2 origin = CMVisibleRect::getPosition(320.0f - PlaceholderButton::kWidth * 0.5f, y);
        auto enter = shop.enter;
        if (PlaceholderButton* button = PlaceholderButton::create(shop.name, shop.caption, origin, [enter] {
                (SingleTon<SceneEnterController>::getInstance()->*enter)();
            })) {
            addToUILayer(button);
        }
        y -= kShopStep;
    }
    setBackFunc([this] {
        PopDialog::showInNode(
            engine::Director::getInstance()->getRunningScene(), "title2",
            [] { SingleTon<SceneEnterController>::getInstance()->enterHomeScene(); }, this, nullptr,
            "popup.csb");
        return true;
    });
    return true;
}
