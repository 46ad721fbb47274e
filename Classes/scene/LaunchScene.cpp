#include "scene/LaunchScene.h"

#include "AppConfig.h"
#include "engine/core/Color.h"
#include "engine/draw/Label.h"
#include "engine/draw/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kTitleFontSize = 48.0f;
// The logo will stand 100 points above the middle; the name takes that place for now.
constexpr float kTitleRaise = 100.0f;

} // namespace

engine::Scene* LaunchScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    if (LaunchScene* layer = LaunchScene::create()) scene->addChild(layer);
    return scene;
}

LaunchScene* LaunchScene::create() {
    auto* layer = new LaunchScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LaunchScene::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    engine::LayerColor* white =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), visible.width, visible.height);
    white->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    white->setPosition(0.0f, 0.0f);
    addChild(white, 0);

    engine::Label* title = engine::Label::createWithSystemFont(AppConfig::kWindowTitle, "DejaVuSans-Bold",
                                                               kTitleFontSize);
    if (title != nullptr) {
        title->setTextColor(engine::Color4B(40, 40, 60, 255));
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title->setPosition(visible.width * 0.5f, visible.height * 0.5f + kTitleRaise);
        addChild(title, 0);
    }
    return true;
}
