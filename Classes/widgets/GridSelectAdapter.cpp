/*
 * Given a frame picture, puts a hidden frame on the items as they are added and later makes one
 * visible, remembering the choice per type. setData switches the type and fills the grid, which
 * builds the frames through itemView; defaultChoose or setChoose then reveals one.
 */
#include "widgets/GridSelectAdapter.h"

#include "engine/draw/Sprite.h"

GridSelectAdapter::GridSelectAdapter(GridView* grid, const std::string& lockPicture, const std::string& choosePicture)
    : Adapter(grid), choosePicture_(choosePicture), lockPicture_(lockPicture) {}

GridSelectAdapter* GridSelectAdapter::create(GridView* grid, const std::string& lockPicture,
                                             const std::string& choosePicture) {
    // The base constructor registers the adapter with the grid, whose reference keeps it alive
    // after the autorelease.
    auto* adapter = new GridSelectAdapter(grid, lockPicture, choosePicture);
    adapter->autorelease();
    return adapter;
}

void GridSelectAdapter::setData(const engine::Vector<engine::Node*>& nodes, const std::string& type) {
    type_ = type;
    setDatas(nodes);
    if (!choosePicture_.empty() && choices_.find(type_) == choices_.end()) choices_[type_] = 1;
}

void GridSelectAdapter::setChoose(long index) {
    if (choosePicture_.empty()) return;
    showFrameOn(index);
    choices_[type_] = index;
}

void GridSelectAdapter::defaultChoose() {
    auto found = choices_.find(type_);
    if (found != choices_.end()) showFrameOn(found->second);
}

long GridSelectAdapter::getChoice(const std::string& type) const {
    auto found = choices_.find(type);
    return found == choices_.end() ? 0 : found->second;
}

void GridSelectAdapter::showFrameOn(long index) {
    long k = 0;
    for (engine::Node* item : items_) {
        // Items without a frame still count, so k stays the item's position: index 2 of 3 gives
        // hidden, shown, hidden.
        ++k;
        if (engine::Node* frame = item->getChildByTag(kChooseTag)) frame->setVisible(k == index);
    }
}

void GridSelectAdapter::itemDown(engine::Node* node) { Adapter::itemDown(node); }

void GridSelectAdapter::itemUp(engine::Node* node) { Adapter::itemUp(node); }

void GridSelectAdapter::itemCancel(engine::Node* node) { Adapter::itemCancel(node); }

void GridSelectAdapter::itemView(engine::Node* node, long) {
    // A node that comes back in a later set still carries its frame, so a second one is not
    // stacked on it.
    if (!node || choosePicture_.empty() || node->getChildByTag(kChooseTag)) return;
    engine::Sprite* frame = engine::Sprite::create(choosePicture_);
    if (!frame) return;
    const engine::Size size = node->getContentSize();
    frame->setPosition(size.width / 2, size.height / 2);
    frame->setVisible(false);
    node->addChild(frame, 0, kChooseTag);
}

void GridSelectAdapter::itemRefresh(engine::Node*, long) {}
