/*
 * Extends the selection grid with lock badges driven by RewardManager and with press callbacks.
 * Each press handler lets GridSelectAdapter do its work first and then tells the owner. A badge is
 * added in itemView and taken off in itemRefresh; both ask isRewarded, and the child tag is what
 * tells them whether a badge is there.
 */
#include "widgets/RewardGridAdapter.h"

#include "component/helper/RewardManager.h"
#include "engine/scene/Node.h"
#include "widgets/UnlockDecor.h"

RewardGridAdapter* RewardGridAdapter::createM(GridView* grid, const std::string& lockPicture,
                                              const std::string& choosePicture) {
    auto* adapter = new RewardGridAdapter(grid, lockPicture, choosePicture);
    adapter->autorelease();
    return adapter;
}

int RewardGridAdapter::getIndexByNode(engine::Node* node) const {
    if (!node) return -1;
    const long index = items_.indexOf(node);
    // Shifts to 1-based numbering: the first item, found at 0, gives 1, and a missing one stays
    // -1.
    return index < 0 ? -1 : static_cast<int>(index) + 1;
}

void RewardGridAdapter::notify(engine::Node* node, TouchEventType type) {
    // Calls a copy, so a callback that replaces itself through setItemTouchCallback is not
    // destroyed while it runs.
    if (ItemTouchCallback callback = itemTouch_) callback(node, type);
}

void RewardGridAdapter::itemDown(engine::Node* node) {
    GridSelectAdapter::itemDown(node);
    notify(node, DOWN);
}

void RewardGridAdapter::itemUp(engine::Node* node) {
    GridSelectAdapter::itemUp(node);
    notify(node, UP);
}

void RewardGridAdapter::itemCancel(engine::Node* node) {
    GridSelectAdapter::itemCancel(node);
    notify(node, CANCEL);
}

void RewardGridAdapter::itemView(engine::Node* node, long index) {
    if (!node) return;
    // The tag check keeps a node that is handed over again from getting a second badge.
    if (!RewardManager::getInstance()->isRewarded(type_, index) && !node->getChildByTag(kBadgeTag)) {
        unlockdecor::addBadge(node, kBadgePicture, kBadgeZ, kBadgeTag);
    }
    GridSelectAdapter::itemView(node, index);
}

void RewardGridAdapter::itemRefresh(engine::Node* node, long index) {
    if (!node || !RewardManager::getInstance()->isRewarded(type_, index)) return;
    if (engine::Node* badge = node->getChildByTag(kBadgeTag)) badge->removeFromParentAndCleanup(true);
}
