/*
 * Draws a captioned colour box and turns a touch into a click. initWithCaption builds the box and
 * its caption and registers a touch listener whose two callbacks both ask hits, so a click needs
 * the touch to begin and to end inside the box. The callbacks hold a raw `this`, so the listener
 * is registered against the button itself.
 */
#include "scene/PlaceholderButton.h"

#include <utility>

#include "engine/draw/Label.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "framework/CFLayer.h"

namespace {

constexpr float kCaptionSize = 30.0f;
const engine::Color4B kFace(60, 90, 160, 255);

} // namespace

PlaceholderButton* PlaceholderButton::create(const std::string& name, const std::string& caption,
                                             const engine::Vec2& origin, std::function<void()> onClick) {
    auto* button = new PlaceholderButton();
    if (button->initWithCaption(name, caption, origin, std::move(onClick))) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

bool PlaceholderButton::initWithCaption(const std::string& name, const std::string& caption,
                                        const engine::Vec2& origin, std::function<void()> onClick) {
    if (!initWithColor(kFace, kWidth, kHeight)) return false;
    setName(name);
    setPosition(origin);
    onClick_ = std::move(onClick);

    // A caption that cannot be made is left out and the button still works.
    if (engine::Label* label =
            engine::Label::createWithSystemFont(caption, "DejaVuSans-Bold", kCaptionSize)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(kWidth * 0.5f, kHeight * 0.5f);
        addChild(label);
    }

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return hits(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        // A finger may slide off and come back, as only the two ends are tested; calling an empty
        // onClick_ would throw.
        if (hits(touch) && onClick_) onClick_();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

// Compares in the button's own space, edges included: at 240 by 80, (240, 80) hits and (241, 40)
// misses.
bool PlaceholderButton::hits(const engine::Touch* touch) const {
    if (!CFLayer::isNodeVisiable(this)) return false;
    const engine::Vec2 local = convertTouchToNodeSpace(touch);
    const engine::Size& size = getContentSize();
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height;
}
