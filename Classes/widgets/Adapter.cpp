/*
 * Keeps an ordered list of item nodes in step with a grid: each node added runs the itemView hook
 * and then joins the grid, and replacing the list first pulls the old nodes out.
 */
#include "widgets/Adapter.h"

#include "engine/scene/Node.h"
#include "widgets/GridView.h"

Adapter::Adapter(GridView* grid) : grid_(grid) {
    if (grid_) grid_->setAdapter(this);
}

Adapter::~Adapter() = default;

void Adapter::detachGrid(GridView* grid) {
    if (grid_ == grid) grid_ = nullptr;
}

void Adapter::setDatas(const engine::Vector<engine::Node*>& nodes) {
    // The new list may share nodes with the old one: keep them alive while they leave the grid.
    const engine::Vector<engine::Node*> incoming(nodes);
    // A copy, because removeItem can call back into the virtual itemCancel while the loop below
    // runs, and an override may touch items_.
    const engine::Vector<engine::Node*> outgoing(items_);
    if (grid_) {
        for (engine::Node* node : outgoing) grid_->removeItem(node);
    }
    items_.clear();
    addDatas(incoming);
}

void Adapter::addDatas(const engine::Vector<engine::Node*>& nodes) {
    for (engine::Node* node : nodes) addData(node);
}

void Adapter::addData(engine::Node* node) {
    if (!node) return;
    items_.pushBack(node);
    // The size after the push is the node's 1-based position: the third node gets 3.
    itemView(node, static_cast<long>(items_.size()));
    if (grid_) grid_->addGridChild(node);
}

void Adapter::refresh() {
    const engine::Vector<engine::Node*> items(items_);
    long index = 0;
    for (engine::Node* node : items) itemRefresh(node, ++index);
}

void Adapter::itemDown(engine::Node* node) {
    if (node) node->setOpacity(kPressedOpacity);
}

void Adapter::itemUp(engine::Node* node) {
    if (node) node->setOpacity(255);
}

void Adapter::itemCancel(engine::Node* node) {
    if (node) node->setOpacity(255);
}

void Adapter::itemView(engine::Node*, long) {}

void Adapter::itemRefresh(engine::Node*, long) {}
