#include "widgets/periphery/ZoomLayer.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"

namespace {
constexpr int kListenerPriority = 1;
// Two fingers closer than this at the start of a move give no usable ratio of distances.
constexpr float kMinPinchDistance = 1.0f;
void* const kTouchDown = reinterpret_cast<void*>(std::uintptr_t{1});
} // namespace

ZoomLayer* ZoomLayer::create(engine::Node* content) {
    auto* layer = new ZoomLayer();
    if (layer->init(content)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ZoomLayer::ZoomLayer() = default;

ZoomLayer::~ZoomLayer() {
    if (listener_) getEventDispatcher()->removeEventListener(listener_.get());
}

bool ZoomLayer::init(engine::Node* content) {
    if (content == nullptr || !initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    contentOrigin_ = engine::Vec2();
    setContentSize(content->getContentSize());
    content_ = content;
    content_->setAnchorPoint(engine::Vec2(0, 0));
    addChild(content_);
    setIgnoreAnchorPointForPosition(false);

    listener_ = engine::EventListenerTouchAllAtOnce::create();
    listener_->setEnabled(true);
    listener_->onTouchesBegan = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesBegan(t, e);
    };
    listener_->onTouchesMoved = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesMoved(t, e);
    };
    listener_->onTouchesEnded = [this](const std::vector<engine::Touch*>& t, engine::Event* e) {
        onTouchesEnded(t, e);
    };
    getEventDispatcher()->addEventListenerWithFixedPriority(listener_.get(), kListenerPriority);
    return true;
}

void ZoomLayer::onTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*) {
    content_->setUserData(kTouchDown);
}

void ZoomLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    content_->setUserData(nullptr);
    if (touches.size() == 1) {
        pan(touches[0]);
    } else if (touches.size() >= 2) {
        pinch(touches[0], touches[1]);
    }
}

void ZoomLayer::onTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) {}

void ZoomLayer::pan(const engine::Touch* touch) {
    const engine::Size& size = content_->getContentSize();
    const engine::Size box = content_->getBoundingBox().size;
    const engine::Vec2& anchor = content_->getAnchorPoint();
    engine::Vec2 position = content_->getPosition() + touch->getDelta();

    // The content's left (bottom) edge never comes right of (above) the layer's, nor its right (top) edge
    // left of (below) the layer's.
    const float maxX = box.width * anchor.x;
    const float minX = (size.width - box.width) + box.width * anchor.x;
    const float maxY = box.height * anchor.y;
    const float minY = (size.height - box.height) + box.height * anchor.y;
    position.x = std::max(std::min(position.x, maxX), minX);
    position.y = std::max(std::min(position.y, maxY), minY);
    content_->setPosition(position);

    // Tracked from where the content now stands: a move stopped part way at a limit still moved it that
    // part of the way, and leaving it out would offset the next pinch's anchor.
    contentOrigin_ = position - engine::Vec2(box.width * anchor.x, box.height * anchor.y);
}

void ZoomLayer::pinch(const engine::Touch* first, const engine::Touch* second) {
    const engine::Node* parent = content_->getParent();
    const engine::Vec2 p1 = parent->convertToNodeSpace(first->getLocation());
    const engine::Vec2 p2 = parent->convertToNodeSpace(second->getLocation());
    const float distance = first->getLocation().distance(second->getLocation());
    const float startDistance = first->getPreviousLocation().distance(second->getPreviousLocation());

    const engine::Size& size = content_->getContentSize();
    const engine::Size box = content_->getBoundingBox().size;
    if (box.width <= 0 || box.height <= 0) return;
    const engine::Vec2 mid = (p1 + p2) * 0.5f;
    const engine::Vec2 anchor((mid.x - contentOrigin_.x) / box.width,
                              (mid.y - contentOrigin_.y) / box.height);

    // Where the anchor goes so that an edge that had come loose from the layer's edge goes back to it.
    engine::Vec2 place = mid;
    if (contentOrigin_.x > 0) place.x -= contentOrigin_.x;
    if (contentOrigin_.x < size.width - box.width) place.x += (size.width - box.width) - contentOrigin_.x;
    if (contentOrigin_.y > 0) place.y -= contentOrigin_.y;
    if (contentOrigin_.y < size.height - box.height) place.y += (size.height - box.height) - contentOrigin_.y;

    content_->setAnchorPoint(anchor);
    content_->setPosition(place);
    float scale = content_->getScale();
    if (startDistance >= kMinPinchDistance) scale *= distance / startDistance;
    content_->setScale(std::max(kMinScale, std::min(kMaxScale, scale)));

    const engine::Size scaled = content_->getBoundingBox().size;
    contentOrigin_ = place - engine::Vec2(scaled.width * anchor.x, scaled.height * anchor.y);
}
