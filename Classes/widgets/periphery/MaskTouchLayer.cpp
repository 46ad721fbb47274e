/*
 * Covers the visible area with a colour layer that handles only the beginning of a touch; create
 * builds it, and init sizes, places and registers it.
 */
#include "widgets/periphery/MaskTouchLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventListener.h"
#include "widgets/periphery/detail/TouchSupport.h"

namespace {
constexpr int kLogDebug = 3;
constexpr const char* kTag = "MaskTouchLayer";
} // namespace

MaskTouchLayer* MaskTouchLayer::create(const engine::Color4B& color) {
    auto* layer = new MaskTouchLayer();
    if (layer->init(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MaskTouchLayer::MaskTouchLayer() = default;

MaskTouchLayer::~MaskTouchLayer() {
    periphery::stopListening(this, listener_.get());
}

bool MaskTouchLayer::init(const engine::Color4B& color) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!initWithColor(color, visible.width, visible.height)) return false;
    // With the position applied to the anchor, and the anchor in the lower left corner, (0, 0)
    // puts that corner at the parent's origin.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(0, 0);
    // The handler claims the touch by returning true, while the false flag here keeps it from
    // being swallowed.
    listener_ = periphery::listenOneByOne(
        this, false,
        [this](engine::Touch*, engine::Event*) {
            engine::androidLog(kLogDebug, kTag, "touch mask layer``````");
            if (touchCallback) touchCallback();
            return true;
        },
        nullptr, nullptr, nullptr);
    return true;
}
