/*
 * Builds the demo screen and counts the taps on its button. scene() wraps a layer from create(),
 * whose init() places the title, logo sticker, button and counter by the Director's visible area
 * and listens for the back key. A touch that begins on the button shrinks it, its end restores it,
 * and a lift inside the button reaches onButtonTapped(), which updates the count, the label and
 * the log and plays the sound. A part that cannot be made is left out and the rest still comes up.
 */
#include "DemoLayer.h"

#include <string>

#include "DemoSticker.h"

#include "engine/action/EaseSine.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

namespace host {
namespace {

// Pictures and the sound of the generated demo pack; the demo does without each when it is missing.
constexpr const char* kLogoPicture = "ui/studio_ui/home/logo.png";
constexpr const char* kButtonPicture = "ui/studio_ui/home/btn_play.png";
constexpr const char* kTapSound = "sound/ui/button_common.mp3";

const engine::Color4B kBackground(250, 214, 228, 255);
const engine::Color4B kTitleColor(122, 36, 92, 255);

bool packHas(const char* name) {
    return engine::FileUtils::getInstance()->isFileExist(name);
}

// A plain rounded-less box for when the pack has no button picture.
engine::Sprite* makeBoxButton() {
    // 4 x 4 pixels of 4 bytes each, 64 in all, every one opaque white so that the tint set below
    // shows as its own colour.
    const unsigned char white[4 * 4 * 4] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                                            255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    // adoptRef takes over the reference from new, and it is dropped on return, so the sprite has
    // to hold its own.
    engine::RefPtr<engine::Texture2D> texture = engine::adoptRef(new engine::Texture2D());
    if (!texture->initWithData(white, 4, 4)) return nullptr;
    engine::Sprite* box = engine::Sprite::createWithTexture(texture.get());
    if (box == nullptr) return nullptr;
    // Stretches the 4 x 4 texture to 240 x 96, a scale of 60 by 24. The content size stays 4 x 4,
    // so the button's rest scale is not 1.
    box->setScale(240.0f / 4.0f, 96.0f / 4.0f);
    box->setColor(engine::Color3B(214, 64, 140));
    return box;
}

} // namespace

engine::Scene* DemoLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer fails, the scene is still returned, only empty.
    if (DemoLayer* layer = DemoLayer::create()) scene->addChild(layer);
    return scene;
}

// A failed init() gives back the reference from new at once; a finished layer is autoreleased, so
// the caller does not own it and must add it to a parent or retain it.
DemoLayer* DemoLayer::create() {
    auto* layer = new DemoLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool DemoLayer::init() {
    if (!initWithColor(kBackground)) return false;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    // The visible area need not start at zero, so its origin is added to every position here.
    const float centreX = origin.x + visible.width / 2.0f;

    if (engine::Label* title =
            engine::Label::createWithSystemFont("Fashion game engine", "DejaVuSans-Bold", 44)) {
        title->setTextColor(kTitleColor);
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title->setPosition(centreX, origin.y + visible.height - 110.0f);
        addChild(title);
    }

    // The logo is a sticker: drag it, pinch and turn it with two fingers (Ctrl-drag or the wheel).
    if (DemoSticker* logo = DemoSticker::create(packHas(kLogoPicture) ? kLogoPicture : "")) {
        logo->setName(kStickerName);
        logo->setPosition(centreX, origin.y + visible.height * 0.62f);
        // A slow bob of the picture alone, so a running frame loop shows while the sticker stays put.
        auto* up = engine::EaseSineInOut::create(engine::MoveBy::create(1.2f, engine::Vec2(0, 16)));
        // The exact reverse of the first move, so each 2.4 second round ends where it began;
        // otherwise the endless repeat would carry the picture away.
        auto* down = engine::EaseSineInOut::create(engine::MoveBy::create(1.2f, engine::Vec2(0, -16)));
        logo->getPicture()->runAction(engine::RepeatForever::create(engine::Sequence::create(up, down)));
        addChild(logo);
    }

    addButton();

    counter_ = engine::Label::createWithSystemFont("Taps: 0", "DejaVuSans", 30);
    if (counter_ != nullptr) {
        counter_->setTextColor(kTitleColor);
        counter_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        counter_->setPosition(centreX, origin.y + 90.0f);
        addChild(counter_);
    }

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [](engine::KeyCode key, engine::Event*) {
        if (key == engine::KeyCode::KEY_BACK) ENGINE_LOG_INFO("demo", "back pressed");
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void DemoLayer::addButton() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();

    // A missing picture and one that does not load both lead to the plain box. If that fails too,
    // button_ stays null and no touch listener is made, so the callbacks below can use it
    // unchecked.
    button_ = packHas(kButtonPicture) ? engine::Sprite::create(kButtonPicture) : nullptr;
    if (button_ == nullptr) button_ = makeBoxButton();
    if (button_ == nullptr) return;
    button_->setName(kButtonName);
    button_->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height * 0.3f);
    addChild(button_);
    // Taken before any press. Read during a press, the scale could already be reduced: the box
    // rests at 60 and is pressed to 55.2, and shrinking from there would make it smaller with each
    // quick tap.
    const float restScaleX = button_->getScaleX();
    const float restScaleY = button_->getScaleY();

    auto* touch = engine::EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->onTouchBegan = [this, restScaleX, restScaleY](engine::Touch* t, engine::Event*) {
        // In the button's own space the scale is undone, so the touch is compared with the
        // unscaled content size: 0 to 4 on each side for the box, edges included.
        engine::Vec2 local = button_->convertTouchToNodeSpace(t);
        const engine::Size& size = button_->getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
        // Ends a release still under way, so two scalings do not pull against each other.
        button_->stopAllActions();
        button_->runAction(engine::ScaleTo::create(0.08f, restScaleX * 0.92f, restScaleY * 0.92f));
        // Claims the touch, so its end or cancel comes to this listener; the false above leaves a
        // touch outside the button to others.
        return true;
    };
    // Shared by both endings, and copied into their lambdas because this local is gone once
    // addButton() returns. The scale is restored either way, but a tap counts only when the touch
    // ended, not cancelled, and still inside.
    auto release = [this, restScaleX, restScaleY](engine::Touch* t, bool counts) {
        button_->stopAllActions();
        button_->runAction(engine::ScaleTo::create(0.08f, restScaleX, restScaleY));
        engine::Vec2 local = button_->convertTouchToNodeSpace(t);
        const engine::Size& size = button_->getContentSize();
        bool inside = local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
        if (counts && inside) onButtonTapped();
    };
    touch->onTouchEnded = [release](engine::Touch* t, engine::Event*) { release(t, true); };
    touch->onTouchCancelled = [release](engine::Touch* t, engine::Event*) { release(t, false); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, button_);
}

void DemoLayer::onButtonTapped() {
    ++taps_;
    ENGINE_LOG_INFO("demo", "button tapped (%d)", taps_);
    // The label may not have been made; the count and the log line go on without it.
    if (counter_ != nullptr) counter_->setString("Taps: " + std::to_string(taps_));
    if (packHas(kTapSound)) engine::AudioEngine::getInstance()->playEffect(kTapSound);
}

} // namespace host
