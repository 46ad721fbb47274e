/*
 * Lays tools out on side-by-side pages, swipes and snaps those pages, and decides for a touch
 * whether it moves the pages or a tool. Tools enter through addTool, which places them and marks
 * the layout stale; visit then runs doLayout before drawing, which also sets the boundary pages
 * that scrollPages needs. A touch runs from onTouchBegan through onTouchMoved to onTouchEnded,
 * sharing its state in members reset at the start. Releasing starts a snap in scrollToPage, which
 * update carries out frame by frame. currentPage_ counts from 0, while setPage, getTool and
 * scrollToPage count from 1.
 */
#include "tool/ToolPageControl.h"

#include <algorithm>
#include <cmath>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Touch.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"

using engine::Vec2;

namespace {
// Space between the edges of neighbouring dots, not between their centres.
constexpr float kDotGap = 20.0f;
constexpr int kDotZ = 100;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kSteepAngle = 45.0f;
} // namespace

ToolPageControl* ToolPageControl::create(float height) {
    auto* tray = new ToolPageControl();
    // Until autorelease the tray belongs to this function alone, so a failed set-up has to delete
    // it here.
    if (!tray->initWithHeight(height)) {
        delete tray;
        return nullptr;
    }
    tray->autorelease();
    return tray;
}

bool ToolPageControl::initWithHeight(float height) {
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // An invisible colour layer: only its box matters.
    if (!initWithColor(engine::Color4B(255, 255, 0, 0), width, height)) return false;
    // The anchor must count for the position, or the centre anchor set next would not centre the
    // tray on it.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    // A cancelled touch ends like a lifted one; otherwise toolTouched_ and the manager's scroll
    // flag would stay set and the pages would rest between two stops.
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void ToolPageControl::onEnter() {
    engine::LayerColor::onEnter();
    // Without this, update is not called and a snap started by scrollToPage never advances.
    scheduleUpdate();
}

// ---- pages and tools ----

engine::Layer* ToolPageControl::openPage() {
    engine::Layer* page = engine::Layer::create();
    page->setContentSize(getContentSize());
    addChild(page, 0);
    pages_.pushBack(page);
    // pageTools_ grows in step with pages_, so one index serves both; with dots enabled, dots_
    // follows the same order.
    pageTools_.emplace_back();
    if (dotsEnabled_) addDot();
    return page;
}

void ToolPageControl::addTool(Tool* tool, int pageIndex) {
    if (tool == nullptr) return;
    // An index past the end opens just one page: index 7 on a tray of two pages lands on a new
    // page at index 2. A negative index means the first page, but only once a page exists.
    if (pages_.empty() || pageIndex > getPageCount() - 1) {
        addTool(tool);
        return;
    }
    placeTool(tool, std::max(pageIndex, 0));
}

void ToolPageControl::addTool(Tool* tool) {
    if (tool == nullptr) return;
    openPage();
    placeTool(tool, getPageCount() - 1);
}

void ToolPageControl::placeTool(Tool* tool, int pageIndex) {
    engine::Layer* page = pages_.at(pageIndex);
    page->addChild(tool);
    tools_.pushBack(tool);
    pageTools_[pageIndex].pushBack(tool);
    // The page's width is shared in equal cells, each child standing centred on its cell's bottom.
    const float width = page->getContentSize().width;
    // Each child is placed again because a new tool narrows the cells. With width 600 and three
    // tools the x values are 100, 300 and 500. The current bottom margin also reaches the tools
    // already on this page.
    const auto& children = page->getChildren();
    const float n = static_cast<float>(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::Node* child = children[i];
        child->setIgnoreAnchorPointForPosition(false);
        child->setAnchorPoint(Vec2(0.5f, 0.0f));
        child->setPosition((2.0f * i + 1.0f) * width / (2.0f * n), marginBottom_);
    }
    // With a single page there is nothing to swipe, and canDragTool then lets each deciding move
    // drag the tool.
    scrollable_ = getPageCount() > 1;
    layoutNeeded_ = true;
}

Tool* ToolPageControl::getTool(int page, int index) const {
    // The range is checked before the subtraction, so page 0 cannot turn into index -1.
    if (page < 1 || page > getPageCount()) return nullptr;
    const engine::Vector<Tool*>& tools = pageTools_[page - 1];
    if (index < 1 || index > static_cast<int>(tools.size())) return nullptr;
    return tools[index - 1];
}

Tool* ToolPageControl::getTool(int page, const std::string& tag) const {
    if (page < 1 || page > getPageCount()) return nullptr;
    for (Tool* tool : pageTools_[page - 1]) {
        if (tool->getToolTag() == tag) return tool;
    }
    return nullptr;
}

Tool* ToolPageControl::getTool(const std::string& tag) const {
    for (int page = 1; page <= getPageCount(); ++page) {
        // Pages are searched in order, so with duplicate tags the tool on the lowest page wins.
        if (Tool* tool = getTool(page, tag)) return tool;
    }
    return nullptr;
}

float ToolPageControl::getPositionXByIndex(int pageIndex) const {
    // Gives the resting place, not the place during a swipe: with width 640 and the second page
    // current, index 0 gives -640 and index 2 gives 640.
    return getContentSize().width * static_cast<float>(pageIndex - currentPage_);
}

// ---- paging ----

void ToolPageControl::setPage(int page) {
    // The number is not checked here; doLayout clamps it, so setPage(9) on three pages ends on the
    // third. Until that layout getCurPageIndex returns 9.
    currentPage_ = page - 1;
    layoutNeeded_ = true;
}

void ToolPageControl::scrollToPage(int page, bool notify) {
    if (page < 1 || page > getPageCount()) return;
    currentPage_ = page - 1;
    // The target page rests at x 0, so the way left is its negated x. A page at 540 gives -540,
    // thus a move to the left at 2700 points per second over 0.2 s.
    snapDistance_ = -pages_.at(currentPage_)->getPositionX();
    snapSpeed_ = std::fabs(snapDistance_) / kSnapTime;
    snapDirection_ = snapDistance_ > 0.0f ? 1 : 0;
    autoScrolling_ = true;
    // currentPage_ is already the target here, so the callback hears of the new page while the
    // pages are still moving.
    if (notify && pageChange_) pageChange_(page);
}

void ToolPageControl::scrollToPage(int page, float time, const PageCallback& callback) {
    if (page < 1 || page > getPageCount() || time < 0.0f) return;
    // Taken apart because the speed below divides by the time. The callback runs at once, before
    // the next layout has moved the pages.
    if (time == 0.0f) {
        setPage(page);
        if (callback) callback(page);
        return;
    }
    scrollToPage(page, false);
    // Replaces the speed that the call above worked out for kSnapTime; distance and direction
    // stay. pageChange_ is not told, as notify is false.
    snapSpeed_ = std::fabs(snapDistance_) / time;
    if (callback) {
        // The callback is timed by its own delay, not by update reaching the end, and is captured
        // by copy because it runs after this call has returned.
        runAction(engine::Sequence::create(engine::DelayTime::create(time),
                                           engine::CallFunc::create([callback, page] { callback(page); })));
    }
}

// Read from the bounding box, so the result does not depend on the page's anchor.
float ToolPageControl::leftEdge(const engine::Node* page) { return page->getBoundingBox().getMinX(); }

void ToolPageControl::movePages(float dx) {
    for (engine::Layer* page : pages_) page->setPositionX(page->getPositionX() + dx);
}

bool ToolPageControl::scrollPages(float dx) {
    // The boundary pages are null until the first doLayout, so a move before it does nothing.
    if (pages_.empty() || firstPage_ == nullptr || lastPage_ == nullptr) return false;
    // The boundary to test follows the last finger direction, not the sign of dx; the snap steps
    // from update pass through the same test.
    if (moveDirection_ == 0) {
        const float lastRight = leftEdge(lastPage_) + lastPage_->getContentSize().width;
        if (lastRight + dx <= rightLimit_) {
            movePages(rightLimit_ - lastRight);
            return false;
        }
    } else {
        const float firstLeft = leftEdge(firstPage_);
        if (firstLeft + dx >= leftLimit_) {
            // Moves just the gap that is left, so the edge lands on the limit. With the limit at
            // 0, a first page at -30 and dx 50, the pages move by 30 and the result is false.
            movePages(leftLimit_ - firstLeft);
            return false;
        }
    }
    movePages(dx);
    return true;
}

void ToolPageControl::handleMoveLogic(engine::Touch* touch) {
    const float dx = touch->getLocation().x - touch->getPreviousLocation().x;
    // A dx of 0, as in a purely vertical move, keeps the earlier direction.
    if (dx < 0.0f) moveDirection_ = 0;
    if (dx > 0.0f) moveDirection_ = 1;
    scrollPages(dx);
}

void ToolPageControl::handleReleaseLogic(engine::Touch*, bool turnAllowed) {
    if (pages_.empty()) return;
    // The current page rests at 0, so its x is how far the swipe has carried it. With width 640
    // the threshold is 64: at -70 the next page comes, at -50 the current one returns.
    const float x = pages_.at(currentPage_)->getPositionX();
    const float turn = getContentSize().width / 10.0f;
    const int page = currentPage_ + 1;
    if (turnAllowed && x <= -turn) {
        if (page < getPageCount()) {
            scrollToPage(page + 1, true);
        } else {
            // There is no page beyond the last, so the pages return, and without notice since the
            // page has not changed.
            scrollToPage(page, false);
        }
    } else if (turnAllowed && x >= turn) {
        if (page > 1) {
            scrollToPage(page - 1, true);
        } else {
            scrollToPage(page, false);
        }
    } else {
        scrollToPage(page, false);
    }
}

void ToolPageControl::update(float dt) {
    if (!autoScrolling_) return;
    // snapDistance_ is the signed way still to go, and both branches bring it towards 0. The last
    // step is cut to what is left, so a long frame cannot overshoot: with 10 left and a step of
    // 45, the pages move 10. A snap of length 0 ends on the next update.
    float step = snapSpeed_ * dt;
    if (snapDirection_ == 1) {
        if (snapDistance_ - step > 0.0f) {
            snapDistance_ -= step;
        } else {
            step = snapDistance_;
            snapDistance_ = 0.0f;
            autoScrolling_ = false;
        }
        scrollPages(step);
    } else {
        if (snapDistance_ + step < 0.0f) {
            snapDistance_ += step;
        } else {
            step = -snapDistance_;
            snapDistance_ = 0.0f;
            autoScrolling_ = false;
        }
        scrollPages(-step);
    }
    // The dot changes when the pages arrive, not when the snap starts.
    if (!autoScrolling_) showDot(currentPage_);
}

void ToolPageControl::doLayout() {
    if (!layoutNeeded_) return;
    const int count = getPageCount();
    // Clamped before use, because setPage accepts numbers outside the tray.
    currentPage_ = count == 0 ? 0 : std::clamp(currentPage_, 0, count - 1);
    const float width = getContentSize().width;
    for (int i = 0; i < count; ++i) {
        engine::Layer* page = pages_.at(i);
        // The current page gets x 0 and the others stand whole widths away, so a swipe offset is
        // wiped out by a layout.
        page->setPosition(static_cast<float>(i - currentPage_) * width, 0.0f);
        page->setContentSize(getContentSize());
    }
    firstPage_ = count > 0 ? pages_.front() : nullptr;
    lastPage_ = count > 0 ? pages_.back() : nullptr;
    layoutDots();
    layoutNeeded_ = false;
}

void ToolPageControl::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    // Laying out just before drawing lets many addTool calls share one pass. A hidden tray keeps
    // its stale flag until it is shown.
    if (isVisible()) doLayout();
    engine::LayerColor::visit(renderer, parentTransform, parentFlags);
}

// ---- dots ----

void ToolPageControl::setIndicate(const std::string& normalDot, const std::string& selectedDot) {
    engine::Sprite* probe = engine::Sprite::create(normalDot);
    // Checked before any member changes, so a missing picture leaves earlier dots as they were.
    if (probe == nullptr) {
        ENGINE_LOG_WARN("tool", "not found img:%s", normalDot.c_str());
        return;
    }
    normalDot_ = normalDot;
    selectedDot_ = selectedDot;
    dotWidth_ = probe->getContentSize().width;
    dotHeight_ = probe->getContentSize().height;
    // The old dots go first, or there would be more dots than pages. They share one tag, so they
    // are removed one at a time until none is found.
    if (dotsEnabled_) {
        dots_.clear();
        while (getChildByTag(kDotTag) != nullptr) removeChildByTag(kDotTag);
    }
    dotsEnabled_ = true;
    for (int i = 0; i < getPageCount(); ++i) addDot();
    layoutDots();
}

void ToolPageControl::addDot() {
    engine::Sprite* dot = engine::Sprite::create(normalDot_);
    // An empty sprite stands in for a missing picture, so dots_ keeps one entry per page and the
    // indices still match.
    if (dot == nullptr) dot = engine::Sprite::create();
    engine::Sprite* selected = engine::Sprite::create(selectedDot_);
    if (selected == nullptr) {
        ENGINE_LOG_WARN("tool", "not found img:%s", selectedDot_.c_str());
        selected = engine::Sprite::create();
    }
    selected->setPosition(dot->getContentSize().width / 2, dot->getContentSize().height / 2);
    dot->addChild(selected, 0, kSelectedDotTag);
    addChild(dot, kDotZ, kDotTag);
    dots_.pushBack(dot);
}

void ToolPageControl::layoutDots() {
    const float n = static_cast<float>(dots_.size());
    if (n == 0) return;
    // The row is centred as a whole: three dots of width 10 take 30 + 40 = 70, so on a tray of
    // width 640 their centres fall at 290, 320 and 350.
    const float total = dotWidth_ * n + kDotGap * (n - 1);
    float x = (getContentSize().width - total) / 2 + dotWidth_ / 2;
    for (engine::Sprite* dot : dots_) {
        dot->setPosition(x, dotHeight_ / 2);
        x += dotWidth_ + kDotGap;
    }
    showDot(currentPage_);
}

void ToolPageControl::showDot(int pageIndex) {
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        // The normal dot stays visible throughout; only the selected picture inside it is
        // switched.
        if (engine::Node* selected = dots_[i]->getChildByTag(kSelectedDotTag)) {
            selected->setVisible(static_cast<int>(i) == pageIndex);
        }
    }
}

// ---- touches ----

bool ToolPageControl::isVisibleOnStage() const {
    // A hidden parent hides the tray without changing its own flag, so the whole chain of parents
    // is asked.
    for (const engine::Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool ToolPageControl::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!isVisibleOnStage()) return false;
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    // The touch state is reset here, so nothing from the previous finger can sway the new
    // decision.
    verticalPull_ = 0.0f;
    dragDecided_ = false;
    movedDistance_ = 0.0f;
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolInScroll(true);
    toolTouched_ = manager->toolTouchBegin(touch, event);
    // Claimed even when no tool was hit, so a swipe can also start between the tools.
    return true;
}

bool ToolPageControl::canDragTool(const Vec2& delta) const {
    // The zero test also guards the division below.
    if (!scrollable_ || delta.x == 0.0f) return true;
    const float degrees = std::atan(delta.y / delta.x) * kDegreesPerRadian;
    // Only the steepness counts, not up or down: a move of (3, 4) gives about 53 degrees and
    // drags, (4, 3) gives about 37 and swipes.
    return std::fabs(degrees) > kSteepAngle;
}

void ToolPageControl::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    ToolManager* manager = ToolManager::getInstance();
    // No tool under the finger leaves nothing to decide, so the pages follow from the first move.
    if (!toolTouched_) {
        manager->setToolInScroll(false);
        if (scrollable_) handleMoveLogic(touch);
        return;
    }
    // True from the move after the decision onwards, since movedDistance_ no longer grows then.
    // The manager still gets each move, even while the pages are swiped.
    if (movedDistance_ > kDecideDistance) {
        manager->toolTouchMove(touch, event);
        if (scrollable_ && !dragDecided_) {
            handleMoveLogic(touch);
            // A net sum, so moving down takes away from it: +20, -5 and +15 reach the 30 that
            // frees the tool.
            verticalPull_ += touch->getDelta().y;
            if (verticalPull_ >= kDragPull) {
                // Pulled up out of the swipe: the tool comes out after all.
                dragDecided_ = true;
                manager->setToolInScroll(false);
                manager->toolEnterUse();
                // The tool has taken over the finger, so the pages go back to the current page
                // however far they were swiped.
                handleReleaseLogic(touch, false);
            }
        }
        return;
    }
    // Adds up the path, not the distance from the start: moves of 4, 4 and 4 give 12, and the
    // third one decides.
    movedDistance_ += touch->getDelta().length();
    if (movedDistance_ <= kDecideDistance) {
        manager->toolTouchMove(touch, event);
        return;
    }
    // Only the move that crosses the threshold is measured, not the whole path so far. If it
    // chooses the swipe, the pages start to follow with the next move.
    if (manager->isExecuteMove() || canDragTool(touch->getDelta())) {
        dragDecided_ = true;
        manager->setToolInScroll(false);
        manager->toolTouchMove(touch, event);
    } else {
        dragDecided_ = false;
        manager->toolExitUse();
    }
    manager->stopExecuteMoveEffect(false);
}

void ToolPageControl::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!toolTouched_) {
        handleReleaseLogic(touch, true);
        return;
    }
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolInScroll(false);
    manager->toolTouchEnd(touch, event);
    toolTouched_ = false;
    // After a drag the pages need no release: they never left their place or were sent back when
    // the tool came out. A short tap also gets here and starts a snap of length 0.
    if (!dragDecided_) handleReleaseLogic(touch, true);
}
