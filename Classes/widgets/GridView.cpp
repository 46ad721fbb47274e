/*
 * Lays out item nodes in a container and scrolls by moving that container behind a scissored
 * window. Changes to items or spacing raise layoutDirty_, and doLayout, run before drawing or a
 * requested scroll, recomputes the item positions and the limits between which the container may
 * rest. Touches move the container directly; a release hands over to the scheduled glide, the
 * bounce or the page snap, and the last two share one automatic scroll that update advances.
 * Horizontal grids work on the container's x, vertical ones on its y, which grows upwards.
 */
#include "widgets/GridView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "widgets/Adapter.h"
#include "widgets/StickerGesture.h"

namespace {

constexpr const char* kGlideKey = "grid_decelerate_scrolling";
constexpr float kGlideDecay = 0.9f;
constexpr float kGlideStopSpeed = 1.0f;

} // namespace

GridView* GridView::create(const engine::Size& viewSize) {
    auto* grid = new GridView();
    if (grid->initWithSize(viewSize)) {
        grid->autorelease();
        return grid;
    }
    delete grid;
    return nullptr;
}

GridView::~GridView() {
    // The listener's callbacks hold a bare pointer to this grid, so they must not outlive it.
    if (touchListener_) getEventDispatcher()->removeEventListener(touchListener_.get());
    // An owner may keep the adapter longer than the grid; it must not reach a grid that is gone.
    if (adapter_) adapter_->detachGrid(this);
}

bool GridView::initWithSize(const engine::Size& viewSize) {
    if (!engine::Layer::init()) return false;
    viewSize_ = viewSize;
    setContentSize(viewSize);
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    container_ = engine::Layer::create();
    container_->setContentSize(viewSize);
    container_->setIgnoreAnchorPointForPosition(false);
    container_->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    // With its top-left anchor at the window's top-left corner, content taller than the window
    // hangs below it, and moving towards the end raises the container's y.
    container_->setPosition(0.0f, viewSize.height);
    addChild(container_.get(), 1);
    // Also raises layoutDirty_, without which the doLayout below would return at once.
    setDirection(direction_, columns_);
    // The limits of an empty grid, so a touch before any item arrives finds the content at rest.
    doLayout();

    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

// ---- configuration ----

void GridView::setDirection(Direction direction, int count) {
    // The limits belong to the axis.
    layoutDirty_ = true;
    if (direction == HORIZONTAL) {
        direction_ = HORIZONTAL;
        // Only the fixed count is set here; countRowAndCol derives the other one from the number
        // of items.
        rows_ = count;
        pageSize_ = static_cast<int>(viewSize_.width);
    } else {
        direction_ = VERTICAL;
        columns_ = count;
        pageSize_ = static_cast<int>(viewSize_.height);
    }
}

void GridView::setVSpace(float space) {
    vSpace_ = space;
    layoutDirty_ = true;
}

void GridView::setHSpace(float space) {
    hSpace_ = space;
    layoutDirty_ = true;
}

void GridView::setMargins(float top, float left, float right, float bottom) {
    topMargin_ = top;
    leftMargin_ = left;
    rightMargin_ = right;
    bottomMargin_ = bottom;
    layoutDirty_ = true;
}

void GridView::setAdapter(Adapter* adapter) {
    // The holder takes the new reference before it drops the old one, so setting the same adapter again
    // keeps it alive.
    adapter_ = adapter;
}

// ---- items ----

void GridView::addGridChild(engine::Node* node) {
    if (!node || items_.contains(node)) return;
    items_.pushBack(node);
    container_->addChild(node);
    layoutDirty_ = true;
}

void GridView::addGridChildren(const engine::Vector<engine::Node*>& nodes) {
    for (engine::Node* node : nodes) addGridChild(node);
}

void GridView::removeItem(engine::Node* node) {
    if (!node || !items_.contains(node)) return;
    engine::RefPtr<engine::Node> keep(node);
    // touchedItem_ is a bare pointer, so it is cleared before items_ lets go of the node.
    // itemCancel comes first so that the adapter can undo the pressed look.
    if (node == touchedItem_) {
        if (adapter_) adapter_->itemCancel(node);
        forgetTouchedItem();
    }
    node->removeFromParent();
    items_.eraseObject(node);
    layoutDirty_ = true;
}

engine::Node* GridView::getItemNode(long index) const {
    if (index < 1 || index > static_cast<long>(items_.size())) return nullptr;
    return items_.at(static_cast<std::size_t>(index - 1));
}

void GridView::refresh() {
    layoutDirty_ = true;
    if (adapter_) adapter_->refresh();
}

// ---- layout ----

void GridView::doLayout() {
    if (!layoutDirty_) return;
    layoutDirty_ = false;
    // The totals below loop over rows_ and columns_, so both counts must be current first.
    countRowAndCol();
    const float width = std::max(totalWidth(), viewSize_.width);
    const float height = std::max(totalHeight(), viewSize_.height);
    // The layouts measure down from the container's height, so the size is set before they run. It
    // is at least the window's size, which keeps a short list at the top.
    container_->setContentSize(engine::Size(width, height));
    if (horizontal()) {
        upperLimit_ = 0.0f;
        // The container's x ranges from here to 0: a window 300 wide over 500 of content gives
        // -200 to 0.
        lowerLimit_ = viewSize_.width - width;
        horizontalLayout();
    } else {
        // Range of the container's top edge: a window 300 high over 500 of content gives 300 at
        // the start and 500 at the end. When everything fits, both limits are equal and a pull
        // either way springs back.
        upperLimit_ = height;
        lowerLimit_ = viewSize_.height;
        verticalLayout();
    }
}

void GridView::countRowAndCol() {
    const int count = static_cast<int>(items_.size());
    if (horizontal()) {
        // At least 1, because the count is a divisor below.
        const int rows = std::max(rows_, 1);
        columns_ = (count + rows - 1) / rows;
    } else {
        const int columns = std::max(columns_, 1);
        // Rounds up so that a part-filled row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
        // rows.
        rows_ = (count + columns - 1) / columns;
    }
}

namespace {

// Item `index` of the layout, or null past the last one.
engine::Node* itemAt(const engine::Vector<engine::Node*>& items, int index) {
    return index < static_cast<int>(items.size()) ? items.at(static_cast<std::size_t>(index)) : nullptr;
}

} // namespace

// Adds the widest item of each column, the gaps between columns and the side margins: columns 100
// and 80 wide, a gap of 10 and margins of 5 give 5 + 5 + 100 + 10 + 80 = 200.
float GridView::totalWidth() const {
    float total = leftMargin_ + rightMargin_;
    for (int column = 0; column < columns_; ++column) {
        float widest = 0.0f;
        for (int row = 0; row < rows_; ++row) {
            // Horizontal grids number the items down each column, vertical ones along each row:
            // with 2 rows, the top of the second column is index 2; with 3 columns, the start of
            // the second row is index 3.
            const int index = horizontal() ? column * rows_ + row : row * columns_ + column;
            if (engine::Node* item = itemAt(items_, index)) widest = std::max(widest, item->getContentSize().width);
        }
        total += widest + (column + 1 < columns_ ? hSpace_ : 0.0f);
    }
    return total;
}

float GridView::totalHeight() const {
    float total = topMargin_ + bottomMargin_;
    for (int row = 0; row < rows_; ++row) {
        float tallest = 0.0f;
        for (int column = 0; column < columns_; ++column) {
            const int index = horizontal() ? column * rows_ + row : row * columns_ + column;
            if (engine::Node* item = itemAt(items_, index)) tallest = std::max(tallest, item->getContentSize().height);
        }
        total += tallest + (row + 1 < rows_ ? vSpace_ : 0.0f);
    }
    return total;
}

void GridView::verticalLayout() {
    // y is the top edge of the current row: a height of 500 and a top margin of 10 start it at
    // 490, and an item 100 high gets its centre at 440.
    float y = container_->getContentSize().height - topMargin_;
    for (int row = 0; row < rows_; ++row) {
        float x = leftMargin_;
        float tallest = 0.0f;
        for (int column = 0; column < columns_; ++column) {
            engine::Node* item = itemAt(items_, row * columns_ + column);
            if (!item) break;
            const engine::Size size = item->getContentSize();
            item->setIgnoreAnchorPointForPosition(false);
            item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            item->setPosition(x + size.width / 2, y - size.height / 2);
            // Advances by the item's own width, so items of unequal width do not line up in
            // columns.
            x += size.width + hSpace_;
            tallest = std::max(tallest, size.height);
        }
        y -= tallest + vSpace_;
    }
}

void GridView::horizontalLayout() {
    float x = leftMargin_;
    for (int column = 0; column < columns_; ++column) {
        float y = container_->getContentSize().height - topMargin_;
        float widest = 0.0f;
        for (int row = 0; row < rows_; ++row) {
            engine::Node* item = itemAt(items_, column * rows_ + row);
            // Items fill the cells without holes, so a null means the last column has ended early.
            if (!item) break;
            const engine::Size size = item->getContentSize();
            item->setIgnoreAnchorPointForPosition(false);
            item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            item->setPosition(x + size.width / 2, y - size.height / 2);
            ENGINE_LOG_INFO("GridView", "x = %f,y = %f", item->getPositionX(), item->getPositionY());
            y -= size.height + vSpace_;
            widest = std::max(widest, size.width);
        }
        // Items share the column's left edge, and the widest one decides where the next column
        // starts.
        x += widest + hSpace_;
    }
}

// ---- offsets ----

float GridView::axisPosition() const {
    return horizontal() ? container_->getPositionX() : container_->getPositionY();
}

engine::Vec2 GridView::alongAxis(float distance) const {
    return horizontal() ? engine::Vec2(distance, 0.0f) : engine::Vec2(0.0f, distance);
}

void GridView::moveContainer(const engine::Vec2& delta) {
    // Stops finger, glide and automatic movement alike; setContentOffset still places the
    // container.
    if (!movable_) return;
    container_->setPosition(container_->getPosition() + delta);
}

void GridView::setContentOffset(float offset) {
    if (horizontal()) {
        container_->setPosition(offset, viewSize_.height);
    } else {
        container_->setPosition(0.0f, viewSize_.height + offset);
    }
}

float GridView::getContentOffset() const {
    return horizontal() ? container_->getPositionX() : container_->getPositionY() - viewSize_.height;
}

// Uses the container's own direction: a window of 300 over 500 of content gives -200 for a
// horizontal grid and 200 for a vertical one. The value is as fresh as the last doLayout.
float GridView::getMaxOffset() const {
    return horizontal() ? lowerLimit_ : upperLimit_ - viewSize_.height;
}

bool GridView::isOutOfOffset() const {
    const float p = axisPosition();
    return p < lowerLimit_ || p > upperLimit_;
}

// ---- touch ----

void GridView::setTouchEnabled(bool enabled) {
    // Dropping the old listener first means that repeated calls leave a single one.
    if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_.get());
        touchListener_.reset();
    }
    if (!enabled) return;
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return touchBegin(t, e); };
    touchListener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { touchMove(t, e); };
    touchListener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { touchEnd(t, e); };
    touchListener_->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { touchCancel(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
}

engine::Rect GridView::getViewRect() const {
    return sticker::scaledWorldRect(this, viewSize_);
}

engine::Node* GridView::getTouchNode(const engine::Vec2& location) const {
    // Where items overlap, the one added first wins.
    for (engine::Node* item : items_) {
        const engine::Vec2 corner = item->convertToWorldSpace(engine::Vec2::ZERO);
        const engine::Size size = item->getContentSize();
        if (engine::Rect(corner.x, corner.y, size.width, size.height).containsPoint(location)) return item;
    }
    return nullptr;
}

bool GridView::touchBegin(engine::Touch* touch, engine::Event*) {
    // A hidden ancestor hides the grid too, so the whole chain is checked; returning false leaves
    // the touch unclaimed.
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    autoScrolling_ = false;
    touchedItem_ = getTouchNode(touch->getLocation());
    movedDistance_ = 0.0f;
    velocity_ = engine::Vec2::ZERO;
    // The page snap measures the drag from this position.
    containerAtTouchBegan_ = container_->getPosition();
    if (adapter_ && touchedItem_) adapter_->itemDown(touchedItem_);
    return true;
}

void GridView::touchMove(engine::Touch* touch, engine::Event*) {
    // Scroll and adapter callbacks may release the grid, so it is held until the method ends.
    engine::RefPtr<GridView> keep(this);
    const engine::Vec2 delta = touch->getDelta();
    velocity_ = horizontal() ? engine::Vec2(delta.x, 0.0f) : engine::Vec2(0.0f, delta.y);
    // Leaving the window counts as letting go: the content springs back or snaps, and coming back
    // in reports DRAG_BEGAN again because dragging_ was cleared.
    if (getViewRect().containsPoint(touch->getLocation())) {
        handleMoveLogic(touch);
    } else {
        handleReleaseLogic(touch);
    }
    if (movedDistance_ <= kTapThreshold) {
        // Sums the path on both axes, not the net displacement: 6 points out and 6 back make 12,
        // which passes the threshold and ends the tap for this touch.
        movedDistance_ += delta.length();
        if (movedDistance_ > kTapThreshold && touchedItem_) {
            if (adapter_) adapter_->itemCancel(touchedItem_);
            forgetTouchedItem();
        }
    }
}

void GridView::handleMoveLogic(engine::Touch*) {
    moveContainer(velocity_);
    report(dragging_ ? DRAGGING : DRAG_BEGAN);
    dragging_ = true;
}

void GridView::handleReleaseLogic(engine::Touch*) {
    dragging_ = false;
    countAdjustDistance();
}

void GridView::touchEnd(engine::Touch* touch, engine::Event*) {
    engine::RefPtr<GridView> keep(this);
    report(RELEASED);
    handleReleaseLogic(touch);
    movedDistance_ = 0.0f;
    if (engine::RefPtr<engine::Node> item = touchedItem_) {
        // Forgotten before the callbacks run, so that one which removes the item does not set off
        // itemCancel as well; the local reference keeps the node alive meanwhile.
        forgetTouchedItem();
        if (adapter_) adapter_->itemUp(item.get());
        // Looked up after itemUp, which may have changed the items; a node that has left the grid
        // gives no click.
        const long index = items_.indexOf(item.get()) + 1;
        if (itemClick_ && index > 0) itemClick_(this, index);
    }
    // The glide starts from velocity_, the last finger step along the axis.
    if (glideEnabled_) schedule([this](float dt) { decelerateScrolling(dt); }, kGlideKey);
}

// Ends the drag like a release, but with no click and no glide.
void GridView::touchCancel(engine::Touch* touch, engine::Event*) {
    engine::RefPtr<GridView> keep(this);
    report(RELEASED);
    handleReleaseLogic(touch);
    if (touchedItem_) {
        if (adapter_) adapter_->itemCancel(touchedItem_);
        forgetTouchedItem();
    }
}

void GridView::forgetTouchedItem() { touchedItem_ = nullptr; }

// ---- glide, bounce and page snap ----

void GridView::decelerateScrolling(float) {
    velocity_ = velocity_ * kGlideDecay;
    moveContainer(velocity_);
    const bool fast = std::fabs(velocity_.x) > kGlideStopSpeed || std::fabs(velocity_.y) > kGlideStopSpeed;
    // The move comes before this test, so the step that drops to the stop speed or crosses a limit
    // is still made. A speed of 10 gives steps of 9, 8.1 and so on, 22 in all if no limit is met.
    if (fast && !isOutOfOffset()) return;
    unschedule(kGlideKey);
    countAdjustDistance();
}

void GridView::countAdjustDistance() {
    const float p = axisPosition();
    // Being past a limit takes precedence over paging. With limits 300 and 500, a position of 280
    // scrolls by 20 and one of 520 by -20.
    if (p < lowerLimit_) {
        startAutoScroll(lowerLimit_ - p, kAdjustSeconds);
    } else if (p > upperLimit_) {
        startAutoScroll(upperLimit_ - p, kAdjustSeconds);
    } else if (pagingEnabled_ && pageSize_ >= 1) {
        startAutoScroll(getAdjustDistance(), kAdjustSeconds);
    }
}

// Distance to the nearest whole number of pages from where the touch began. With pages of 300, a
// drag of 100 returns -100 (back), 200 returns 100 (on to the next page) and -200 returns -100;
// exactly half a page goes on. pageSize_ must be at least 1 for the remainder, which
// countAdjustDistance checks.
float GridView::getAdjustDistance() const {
    const float moved = horizontal() ? container_->getPositionX() - containerAtTouchBegan_.x
                                     : container_->getPositionY() - containerAtTouchBegan_.y;
    const int d = static_cast<int>(moved);
    const int r = std::abs(d) % pageSize_;
    if (r == 0) return 0.0f;
    const int sign = d < 0 ? -1 : 1;
    const int adjust = r < pageSize_ / 2 ? -r : pageSize_ - r;
    return static_cast<float>(sign * adjust);
}

// ---- automatic scrolls ----

void GridView::startAutoScroll(float distance, float seconds) {
    autoScrolling_ = true;
    autoScrollStarting_ = true;
    autoScrollRemaining_ = distance;
    // The duration is a divisor, so callers pass a positive one; carryOutScroll handles zero and
    // less itself.
    autoScrollSpeed_ = distance / seconds;
}

void GridView::autoScroll(float dt) {
    if (autoScrollStarting_) {
        autoScrollStarting_ = false;
        report(AUTO_SCROLL_BEGAN);
    }
    float step = autoScrollSpeed_ * dt;
    autoScrollRemaining_ -= step;
    // On the last step the remainder has passed zero, and adding it back trims the overshoot: 10
    // left and a step of 20 leave -10, so the step becomes 10. A distance of 0 ends on its first
    // frame through the second test.
    if ((step > 0.0f && autoScrollRemaining_ <= 0.0f) || (step <= 0.0f && autoScrollRemaining_ >= 0.0f)) {
        autoScrolling_ = false;
        step += autoScrollRemaining_;
    }
    moveContainer(alongAxis(step));
    report(autoScrolling_ ? AUTO_SCROLLING : AUTO_SCROLL_ENDED);
}

void GridView::scrollToLeftAndTop(float seconds, bool jump) { requestScroll(Target::Start, seconds, jump); }

void GridView::scrollToRightAndBottom(float seconds, bool jump) { requestScroll(Target::End, seconds, jump); }

// Only records the request, which update carries out. scrollFrames_ is left alone, so replacing a
// waiting request does not restart the wait.
void GridView::requestScroll(Target target, float seconds, bool jump) {
    scrollTarget_ = target;
    scrollSeconds_ = seconds;
    scrollJump_ = jump;
    scrollPending_ = true;
}

void GridView::update(float dt) {
    if (scrollPending_) {
        // The first request runs on the third update. The increment below follows the reset, so
        // the counter then rests at 1 and a later request runs on its second update.
        if (scrollFrames_ > 1) {
            scrollPending_ = false;
            scrollFrames_ = 0;
            carryOutScroll();
        }
        ++scrollFrames_;
    }
    if (autoScrolling_) autoScroll(dt);
}

void GridView::carryOutScroll() {
    // Items added since the last draw would otherwise be measured with the old content size.
    doLayout();
    const engine::Size content = container_->getContentSize();
    float remaining = 0.0f;
    if (scrollTarget_ == Target::Start) {
        if (scrollJump_) setContentOffset(getMaxOffset());
        const engine::Vec2 from = container_->getPosition();
        // Clamped so that content already at or past the start does not move. A vertical window of
        // 300 with the container at 500 gives -200.
        remaining = horizontal() ? std::max(0.0f, -from.x) : std::min(0.0f, viewSize_.height - from.y);
    } else {
        if (scrollJump_) setContentOffset(0.0f);
        const engine::Vec2 from = container_->getPosition();
        // The mirror case: content 500 high with the container at 300 gives 200, and content at or
        // past the end gives 0.
        remaining = horizontal() ? std::min(0.0f, (viewSize_.width - content.width) - from.x)
                                 : std::max(0.0f, content.height - from.y);
    }
    // Placing the content at once avoids dividing by zero in startAutoScroll. It also stops a
    // running automatic scroll and sends no scroll reports.
    if (scrollSeconds_ <= 0.0f) {
        autoScrolling_ = false;
        moveContainer(alongAxis(remaining));
        return;
    }
    startAutoScroll(remaining, scrollSeconds_);
}

void GridView::report(ScrollState state) {
    if (scrollCallback_) scrollCallback_(state, getContentOffset());
}

// ---- drawing ----

void GridView::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) {
        engine::Layer::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // Runs before the children are visited, so they are drawn at their new positions.
    doLayout();
    const engine::Rect window = getViewRect();
    // The window is captured by value because the command outlives this call. The push and pop
    // commands enclose those the children add in between, which clips the items to the window.
    renderer->addCommand(engine::CustomCommand(globalZOrder_, [renderer, window] { renderer->pushScissor(window); }));
    engine::Layer::visit(renderer, parentTransform, parentFlags);
    renderer->addCommand(engine::CustomCommand(globalZOrder_, [renderer] { renderer->popScissor(); }));
}
