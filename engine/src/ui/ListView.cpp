#include "engine/ui/ListView.h"

#include <algorithm>

#include "UiSupport.h"

namespace engine::ui {

ListView* ListView::create() {
    auto* view = new ListView();
    return detail::autoreleasedOrNull(view, view->init());
}

bool ListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(Direction::VERTICAL);
    return true;
}

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, static_cast<long>(items_.size()));
}

void ListView::insertCustomItem(Widget* item, long index) {
    if (!item || item->getParent()) return;
    const std::size_t at = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), items_.size());
    items_.insert(at, item);
    inner_->addChild(item);
    refreshView();
}

void ListView::removeItem(long index) {
    Widget* item = getItem(index);
    if (!item) return;
    RefPtr<Widget> keep(item);
    items_.erase(static_cast<std::size_t>(index));
    inner_->removeChild(item, true);
    refreshView();
}

void ListView::removeLastItem() {
    removeItem(static_cast<long>(items_.size()) - 1);
}

void ListView::removeAllItems() {
    items_.clear();
    inner_->removeAllChildrenWithCleanup(true);
    refreshView();
}

Widget* ListView::getItem(long index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return nullptr;
    return items_.at(static_cast<std::size_t>(index));
}

long ListView::getIndex(Widget* item) const {
    return item ? items_.indexOf(item) : -1;
}

void ListView::removeChild(Node* child, bool cleanup) {
    if (auto* item = dynamic_cast<Widget*>(child)) items_.eraseObject(item);
    ScrollView::removeChild(child, cleanup);
    refreshView();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    items_.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    refreshView();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    refreshView();
}

void ListView::setItemsMargin(float margin) {
    itemsMargin_ = margin;
    refreshView();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    refreshView();
}

void ListView::refreshView() {
    forceDoLayout();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    refreshView();
}

void ListView::doLayout() {
    // Items taken out of the container behind the list's back are no longer items.
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (items_.at(i)->getParent() != inner_.get()) items_.erase(i);
    }
    const bool horizontal = direction_ == Direction::HORIZONTAL;
    const std::size_t count = items_.size();
    float length = 0.0f;
    for (Widget* item : items_) {
        const Size box = detail::boxSize(item);
        length += horizontal ? box.width : box.height;
    }
    if (count > 1) length += itemsMargin_ * static_cast<float>(count - 1);
    setInnerContainerSize(horizontal ? Size(length, contentSize_.height) : Size(contentSize_.width, length));

    const Size inner = inner_->getContentSize();
    float cursor = horizontal ? 0.0f : inner.height;
    for (Widget* item : items_) {
        const Size box = detail::boxSize(item);
        Vec2 origin;
        if (horizontal) {
            origin.x = cursor;
            switch (gravity_) {
                case Gravity::TOP:
                    origin.y = inner.height - box.height;
                    break;
                case Gravity::BOTTOM:
                    origin.y = 0.0f;
                    break;
                default:
                    origin.y = (inner.height - box.height) * 0.5f;
                    break;
            }
            cursor += box.width + itemsMargin_;
        } else {
            origin.y = cursor - box.height;
            switch (gravity_) {
                case Gravity::LEFT:
                    origin.x = 0.0f;
                    break;
                case Gravity::RIGHT:
                    origin.x = inner.width - box.width;
                    break;
                default:
                    origin.x = (inner.width - box.width) * 0.5f;
                    break;
            }
            cursor -= box.height + itemsMargin_;
        }
        detail::placeBox(item, origin);
    }
}

} // namespace engine::ui
