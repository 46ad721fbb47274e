#include "engine/ui/LayoutComponent.h"

#include <algorithm>

#include "UiSupport.h"
#include "engine/scene/Node.h"

namespace engine::ui {

LayoutComponent* LayoutComponent::create() {
    auto* component = new LayoutComponent();
    component->setName(kComponentName);
    component->autorelease();
    return component;
}

LayoutComponent* LayoutComponent::bindLayoutComponent(Node* node) {
    if (!node) return nullptr;
    if (LayoutComponent* existing = getLayoutComponent(node)) return existing;
    LayoutComponent* component = create();
    node->addComponent(component);
    return component;
}

LayoutComponent* LayoutComponent::getLayoutComponent(const Node* node) {
    return node ? dynamic_cast<LayoutComponent*>(node->getComponent(kComponentName)) : nullptr;
}

void LayoutComponent::captureMargins(const Size& parentSize) {
    Node* owner = getOwner();
    if (!owner) return;
    const Rect box = detail::boxInParent(owner);
    leftMargin_ = box.getMinX();
    rightMargin_ = parentSize.width - box.getMaxX();
    bottomMargin_ = box.getMinY();
    topMargin_ = parentSize.height - box.getMaxY();
    const Vec2& position = owner->getPosition();
    const Size& size = owner->getContentSize();
    if (parentSize.width != 0.0f) {
        percentPosition_.x = position.x / parentSize.width;
        percentSize_.x = size.width / parentSize.width;
    }
    if (parentSize.height != 0.0f) {
        percentPosition_.y = position.y / parentSize.height;
        percentSize_.y = size.height / parentSize.height;
    }
}

void LayoutComponent::applyLayout(const Size& parentSize) {
    Node* owner = getOwner();
    if (!owner || !isEnabled()) return;

    Size size = owner->getContentSize();
    if (stretchWidth_) {
        size.width = std::max(0.0f, parentSize.width - leftMargin_ - rightMargin_);
    } else if (percentWidthEnabled_) {
        size.width = parentSize.width * percentSize_.x;
    }
    if (stretchHeight_) {
        size.height = std::max(0.0f, parentSize.height - bottomMargin_ - topMargin_);
    } else if (percentHeightEnabled_) {
        size.height = parentSize.height * percentSize_.y;
    }
    if (size != owner->getContentSize()) owner->setContentSize(size);

    // Widgets that keep their natural size may have refused the size: place what they really are.
    const Size box = detail::boxSize(owner);
    const Vec2 toPosition = detail::boxToPosition(owner);
    Vec2 position = owner->getPosition();

    HorizontalEdge horizontal = stretchWidth_ ? HorizontalEdge::LEFT : horizontalEdge_;
    switch (horizontal) {
        case HorizontalEdge::LEFT:
            position.x = leftMargin_ + toPosition.x;
            break;
        case HorizontalEdge::RIGHT:
            position.x = parentSize.width - rightMargin_ - box.width + toPosition.x;
            break;
        case HorizontalEdge::CENTER:
            position.x = (parentSize.width - box.width) * 0.5f + toPosition.x;
            break;
        case HorizontalEdge::NONE:
            if (percentXEnabled_) position.x = parentSize.width * percentPosition_.x;
            break;
    }
    VerticalEdge vertical = stretchHeight_ ? VerticalEdge::BOTTOM : verticalEdge_;
    switch (vertical) {
        case VerticalEdge::BOTTOM:
            position.y = bottomMargin_ + toPosition.y;
            break;
        case VerticalEdge::TOP:
            position.y = parentSize.height - topMargin_ - box.height + toPosition.y;
            break;
        case VerticalEdge::CENTER:
            position.y = (parentSize.height - box.height) * 0.5f + toPosition.y;
            break;
        case VerticalEdge::NONE:
            if (percentYEnabled_) position.y = parentSize.height * percentPosition_.y;
            break;
    }
    if (position != owner->getPosition()) owner->setPosition(position);
}

void LayoutComponent::refreshLayout() {
    Node* owner = getOwner();
    if (owner && owner->getParent()) applyLayout(owner->getParent()->getContentSize());
}

} // namespace engine::ui
