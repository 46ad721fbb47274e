#include "engine/ui/ScreenRefit.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutComponent.h"

namespace engine::ui {
namespace {

// Sizes set from the visible size are the same floats; the margin only absorbs a rounding on the way.
constexpr float kSameSize = 0.01f;

bool isScreenSized(const Node* node, const Size& screen) {
    const Size& size = node->getContentSize();
    return std::fabs(size.width - screen.width) < kSameSize && std::fabs(size.height - screen.height) < kSameSize;
}

void refitTree(Node* node, bool parentRefitted, bool parentArranges, const Size& from, const Size& to) {
    const Vec2 grown(to.width - from.width, to.height - from.height);
    const bool refitted = isScreenSized(node, from);
    if (refitted) {
        const Vec2 anchor = node->isIgnoreAnchorPointForPosition() ? Vec2() : node->getAnchorPoint();
        node->setContentSize(to);
        node->setPosition(node->getPosition() + Vec2(grown.x * anchor.x, grown.y * anchor.y));
    } else if (parentRefitted && !parentArranges && LayoutComponent::getLayoutComponent(node) == nullptr) {
        node->setPosition(node->getPosition() + grown * 0.5f);
    }
    const bool arranges = dynamic_cast<Layout*>(node) != nullptr;
    const Vector<Node*> children(node->getChildren());
    for (Node* child : children) refitTree(child, refitted, arranges, from, to);
}

void refitScene(Node* root, const Size& from, const Size& to) {
    if (root == nullptr) return;
    refitTree(root, false, false, from, to);
    Helper::doLayout(root);
}

} // namespace

void ScreenRefit::refit(Node* root, const Size& from, const Size& to) {
    if (root == nullptr || from == to) return;
    refitScene(root, from, to);
    if (auto* transition = dynamic_cast<TransitionScene*>(root)) {
        refitScene(transition->getInScene(), from, to);
        refitScene(transition->getOutScene(), from, to);
    }
}

} // namespace engine::ui
