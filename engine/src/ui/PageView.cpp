#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "UiSupport.h"

namespace engine::ui {

PageView* PageView::create() {
    auto* view = new PageView();
    return detail::autoreleasedOrNull(view, view->init());
}

bool PageView::init() {
    if (!ScrollView::init()) return false;
    direction_ = Direction::HORIZONTAL;
    // The snap brings the pages back; pulling beyond the ends only shows there is nothing more.
    bounceEnabled_ = true;
    inertiaEnabled_ = false;
    scrollBarEnabled_ = false;
    return true;
}

void PageView::addPage(Widget* page) {
    insertPage(page, static_cast<long>(pages_.size()));
}

void PageView::insertPage(Widget* page, long index) {
    if (!page || page->getParent()) return;
    const std::size_t at = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), pages_.size());
    pages_.insert(at, page);
    inner_->addChild(page);
    forceDoLayout();
}

void PageView::removePage(Widget* page) {
    removePageAtIndex(page ? pages_.indexOf(page) : -1);
}

void PageView::removePageAtIndex(long index) {
    Widget* page = getPage(index);
    if (!page) return;
    RefPtr<Widget> keep(page);
    pages_.erase(static_cast<std::size_t>(index));
    inner_->removeChild(page, true);
    forceDoLayout();
}

void PageView::removeAllPages() {
    pages_.clear();
    inner_->removeAllChildrenWithCleanup(true);
    forceDoLayout();
}

Widget* PageView::getPage(long index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= pages_.size()) return nullptr;
    return pages_.at(static_cast<std::size_t>(index));
}

void PageView::removeChild(Node* child, bool cleanup) {
    if (auto* page = dynamic_cast<Widget*>(child)) pages_.eraseObject(page);
    ScrollView::removeChild(child, cleanup);
    forceDoLayout();
}

void PageView::removeAllChildrenWithCleanup(bool cleanup) {
    pages_.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    forceDoLayout();
}

Vec2 PageView::pagePosition(long index) const {
    return Vec2(-static_cast<float>(index) * contentSize_.width, inner_->getPositionY());
}

void PageView::setCurrentPageIndex(long index) {
    stopAutoScroll();
    targetPage_ = -1;
    const long last = std::max(0L, static_cast<long>(pages_.size()) - 1);
    currentPage_ = std::min(last, std::max(0L, index));
    moveInnerContainerTo(pagePosition(currentPage_));
}

void PageView::scrollToPage(long index) {
    scrollToPage(index, pageTurnSeconds_);
}

void PageView::scrollToPage(long index, float seconds) {
    turnToPage(index, seconds, false);
}

void PageView::turnToPage(long index, float seconds, bool fromTouch) {
    if (pages_.empty()) return;
    const long last = static_cast<long>(pages_.size()) - 1;
    targetPage_ = std::min(last, std::max(0L, index));
    turnFromTouch_ = fromTouch;
    startAutoScrollToDestination(pagePosition(targetPage_), seconds, true);
}

void PageView::handleReleaseLogic(Touch* touch) {
    Vec2 current, previous;
    if (calculateCurrAndPrevTouchPoints(touch, &current, &previous))
        gatherTouchMove(filterByDirection(current - previous));
    pressed_ = false;
    const float width = contentSize_.width;
    if (pages_.empty() || width <= 0.0f) {
        startBounceBackIfNeeded();
        return;
    }
    // The page under the view's left edge, as a fraction: 1.4 is 40 % of the way from page 1 to page 2.
    const float at = -inner_->getPositionX() / width;
    const float speed = calculateTouchMoveVelocity().x;
    long target = std::lround(at);
    if (speed < -kFlickSpeed) {
        target = static_cast<long>(std::floor(at)) + 1;
    } else if (speed > kFlickSpeed) {
        target = static_cast<long>(std::ceil(at)) - 1;
    }
    turnToPage(target, pageTurnSeconds_, true);
}

void PageView::onAutoScrollFinished() {
    if (targetPage_ < 0) return;
    currentPage_ = targetPage_;
    targetPage_ = -1;
    if (!turnFromTouch_) return;
    turnFromTouch_ = false;
    if (PageEventCallback callback = pageCallback_) callback(this, EventType::TURNING);
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    forceDoLayout();
}

void PageView::doLayout() {
    for (std::size_t i = pages_.size(); i-- > 0;) {
        if (pages_.at(i)->getParent() != inner_.get()) pages_.erase(i);
    }
    const float width = contentSize_.width;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Widget* page = pages_.at(i);
        page->setContentSize(contentSize_);
        detail::placeBox(page, Vec2(static_cast<float>(i) * width, 0.0f));
    }
    setInnerContainerSize(Size(width * static_cast<float>(pages_.size()), contentSize_.height));
    const long last = std::max(0L, static_cast<long>(pages_.size()) - 1);
    currentPage_ = std::min(last, currentPage_);
    if (!autoScrolling_ && !pressed_) moveInnerContainerTo(pagePosition(currentPage_));
}

} // namespace engine::ui
