/*
 * Lays pages side by side, one viewer width apart, and drags or snaps them sideways until the
 * current page rests at x 0. Adding items or setting a page marks the layout dirty; visit then
 * lays out before drawing and sets the end pages that scrollPages needs. A touch either holds an
 * item or drags the pages, and its release calls the item callback or starts a snap that update
 * advances frame by frame. pages_ and pageItems_ run in parallel and share their indices.
 */
#include "widgets/periphery/PageViewer.h"

#include <algorithm>
#include <cmath>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Widget.h"
#include "widgets/periphery/detail/TouchSupport.h"

namespace {
constexpr int kLogDebug = 3;
constexpr const char* kTag = "PageViewer";
const engine::Color4B kViewerColor(255, 255, 0, 0);
constexpr float kSnapSeconds = 0.2f;
// A release turns the page when it was pulled this share of the viewer's width or more.
constexpr float kTurnShare = 0.1f;
// A touched item is let go, and the pages dragged, by a sideways move larger than this in one step.
constexpr float kItemSlop = 10.0f;
constexpr uint8_t kPressedOpacity = 127;
constexpr int kDotTag = 1000;
constexpr int kSelectedDotTag = 1001;
constexpr int kDotZ = 100;
constexpr float kDotGap = 20.0f;
} // namespace

PageViewer* PageViewer::create(float height) {
    auto* viewer = new PageViewer();
    if (viewer->initPages(height)) {
        viewer->autorelease();
        return viewer;
    }
    delete viewer;
    return nullptr;
}

PageViewer::~PageViewer() {
    periphery::stopListening(this, listener_.get());
}

bool PageViewer::initPages(float height) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (!initWithColor(kViewerColor, visible.width, height)) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    listener_ = periphery::listenOneByOne(
        this, true, [this](engine::Touch* t, engine::Event* e) { return maskTouchBegin(t, e); },
        [this](engine::Touch* t, engine::Event* e) { maskTouchMove(t, e); },
        [this](engine::Touch* t, engine::Event* e) { maskTouchEnd(t, e); },
        [this](engine::Touch* t, engine::Event* e) { maskTouchEnd(t, e); });
    return true;
}

void PageViewer::onEnter() {
    engine::LayerColor::onEnter();
    scheduleUpdate();
}

void PageViewer::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform,
                       uint32_t parentFlags) {
    if (!isVisible()) return;
    if (layoutDirty_) doLayout();
    engine::LayerColor::visit(renderer, parentTransform, parentFlags);
}

void PageViewer::update(float dt) {
    if (autoScrolling_) autoScroll(dt);
}

// ---- items and pages ----

void PageViewer::addItem(engine::Node* node) {
    engine::Layer* page = createPage();
    // The page must be in both lists before the item goes in, because addItemToPage finds its slot
    // by the page's index.
    pages_.pushBack(page);
    pageItems_.emplace_back();
    addItemToPage(node, page);
}

void PageViewer::addItem(engine::Node* node, int page) {
    // Pages count from 1 here. Numbers below 1 mean the first page, and a number past the end
    // appends a single page: with 2 pages, page 7 creates page 3.
    page = std::max(page, 1);
    if (pages_.empty() || page > getPageCount()) {
        addItem(node);
        return;
    }
    addItemToPage(node, pages_.at(static_cast<std::size_t>(page - 1)));
}

void PageViewer::addItemToPage(engine::Node* node, engine::Layer* page) {
    const int index = pageIndexOf(page);
    if (node == nullptr || index < 0) return;
    // The viewer decides what a touch on an item means.
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(node)) widget->setTouchEnabled(false);
    page->addChild(node);
    // The page's children drive the item layout, while this list drives the hit test and the
    // lookups, so an item has to be in both.
    pageItems_[static_cast<std::size_t>(index)].pushBack(node);
    layoutItems(page);
    if (pages_.size() > 1) scrollable_ = true;
    layoutDirty_ = true;
}

void PageViewer::layoutItems(engine::Layer* page) {
    const engine::Vector<engine::Node*>& children = page->getChildren();
    const float n = static_cast<float>(children.size());
    const float width = page->getContentSize().width;
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::Node* child = children.at(i);
        child->setIgnoreAnchorPointForPosition(false);
        child->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        // Centres item i in the i-th of n equal columns: 3 items on a page 600 wide stand at x
        // 100, 300 and 500. The bottom centre anchor makes itemBaseline_ the height of their lower
        // edges.
        child->setPosition((2.0f * static_cast<float>(i) + 1.0f) * width / (2.0f * n), itemBaseline_);
    }
}

void PageViewer::setItemBaseline(float y) {
    itemBaseline_ = y;
    for (engine::Layer* page : pages_) layoutItems(page);
}

engine::Layer* PageViewer::createPage() {
    engine::Layer* page = engine::Layer::create();
    page->setContentSize(getContentSize());
    // The page's own origin is its left edge, so its boundaries are its edges.
    page->setAnchorPoint(engine::Vec2(0, 0));
    addChild(page);
    // setSelected takes a dot's index for its page's index, so dots are added in step with pages.
    // While the indicator is off this adds nothing, and setIndicate catches up later.
    addDot();
    return page;
}

engine::Node* PageViewer::getItem(int page, int index) const {
    // Page and index both count from 1, unlike getPageItemIndex, whose page index and result count
    // from 0.
    if (page < 1 || page > getPageCount()) return nullptr;
    const engine::Vector<engine::Node*>& items = pageItems_[static_cast<std::size_t>(page - 1)];
    if (index < 1 || index > static_cast<int>(items.size())) return nullptr;
    return items.at(static_cast<std::size_t>(index - 1));
}

engine::Vector<engine::Node*> PageViewer::getPageItems(int page) const {
    if (page < 1 || page > getPageCount()) return {};
    return pageItems_[static_cast<std::size_t>(page - 1)];
}

int PageViewer::getPageItemIndex(int pageIndex, engine::Node* node) const {
    if (pageIndex < 0 || pageIndex >= getPageCount()) return -1;
    return static_cast<int>(pageItems_[static_cast<std::size_t>(pageIndex)].indexOf(node));
}

int PageViewer::pageIndexOf(const engine::Layer* page) const {
    return static_cast<int>(pages_.indexOf(const_cast<engine::Layer*>(page)));
}

// ---- paging ----

void PageViewer::setPage(int page) {
    // Only the lower end is clamped here; doLayout applies the upper one. With 3 pages, setPage(9)
    // stores index 8 and the next layout makes it 2.
    currentPage_ = std::max(page, 1) - 1;
    layoutDirty_ = true;
}

float PageViewer::getPositionXByIndex(int index) const {
    return static_cast<float>(index - currentPage_) * getContentSize().width;
}

float PageViewer::getLeftBoundary(const engine::Layer* page) const {
    return page->getPositionX() - page->getAnchorPoint().x * page->getContentSize().width;
}

float PageViewer::getRightBoundary(const engine::Layer* page) const {
    return getLeftBoundary(page) + page->getContentSize().width;
}

void PageViewer::moveAllPages(float dx) {
    for (engine::Layer* page : pages_) page->setPositionX(page->getPositionX() + dx);
}

bool PageViewer::scrollPages(float dx) {
    if (pages_.empty() || firstPage_ == nullptr || lastPage_ == nullptr) return false;
    // Direction 0 is a pull to the left. A step that would take the last page's right edge to the
    // limit or past it is cut short: limit 300, edge 310 and a step of -25 give a move of -10. The
    // next test mirrors this for the first page.
    if (dragDirection_ == 0 && getRightBoundary(lastPage_) + dx <= rightLimit_) {
        moveAllPages(rightLimit_ - getRightBoundary(lastPage_));
        return false;
    }
    if (dragDirection_ == 1 && leftLimit_ <= getLeftBoundary(firstPage_) + dx) {
        moveAllPages(leftLimit_ - getLeftBoundary(firstPage_));
        return false;
    }
    moveAllPages(dx);
    return true;
}

void PageViewer::handleMoveLogic(engine::Touch* touch) {
    const float dx = touch->getLocation().x - touch->getPreviousLocation().x;
    if (dx < 0) dragDirection_ = 0;
    if (dx > 0) dragDirection_ = 1;
    scrollPages(dx);
}

void PageViewer::handleReleaseLogic(engine::Touch*, bool allowTurn) {
    if (pages_.empty()) return;
    // The current page's x is the distance pulled. On a viewer 600 wide the threshold is 60: x -75
    // turns to the next page, x -40 snaps back. Pulling outwards at the first or last page also
    // snaps back, without the page callback.
    const float x = pages_.at(static_cast<std::size_t>(currentPage_))->getPositionX();
    const float width = getContentSize().width;
    if (allowTurn && x <= -width * kTurnShare) {
        if (currentPage_ + 1 < getPageCount()) {
            scrollToPage(currentPage_ + 1, true);
        } else {
            scrollToPage(currentPage_, false);
        }
    } else if (allowTurn && x >= width * kTurnShare) {
        if (currentPage_ > 0) {
            scrollToPage(currentPage_ - 1, true);
        } else {
            scrollToPage(currentPage_, false);
        }
    } else {
        scrollToPage(currentPage_, false);
    }
}

void PageViewer::startSnap(float distance, float duration) {
    remaining_ = distance;
    // The duration must not be zero. A distance of -450 over 0.2 seconds gives speed 2250 and
    // direction 0; a distance of zero gives speed 0, and autoScroll ends that snap on its next
    // call.
    speed_ = std::fabs(distance) / duration;
    snapDirection_ = distance > 0 ? 1 : 0;
    autoScrolling_ = true;
}

void PageViewer::scrollToPage(int pageIndex, bool notify) {
    if (pageIndex < 0 || pageIndex >= getPageCount()) return;
    currentPage_ = pageIndex;
    startSnap(-pages_.at(static_cast<std::size_t>(pageIndex))->getPositionX(), kSnapSeconds);
    if (notify && pageCallback) pageCallback(pageIndex + 1);
}

void PageViewer::scrollToPage(int pageNumber, float duration, const std::function<void(int)>& callback) {
    if (pageNumber < 1 || pageNumber > getPageCount() || duration < 0) return;
    // Zero cannot go through startSnap, which divides by it. The callback runs at once, before the
    // next layout moves the pages.
    if (duration == 0) {
        setPage(pageNumber);
        if (callback) callback(pageNumber);
        return;
    }
    currentPage_ = pageNumber - 1;
    startSnap(-pages_.at(static_cast<std::size_t>(currentPage_))->getPositionX(), duration);
    if (callback) {
        // The callback is timed by its own action and not by the end of the snap, which autoScroll
        // decides.
        runAction(engine::Sequence::create(
            engine::DelayTime::create(duration),
            engine::CallFunc::create([callback, pageNumber] { callback(pageNumber); })));
    }
}

void PageViewer::autoScroll(float dt) {
    float step = speed_ * dt;
    // remaining_ keeps its sign, rising to 0 in a snap to the left and falling to 0 in one to the
    // right. The last step is cut to what is left: with -3 remaining and a step of 5, the pages
    // are sent -3.
    if (snapDirection_ == 0) {
        if (remaining_ + step < 0) {
            remaining_ += step;
        } else {
            step = -remaining_;
            remaining_ = 0;
            autoScrolling_ = false;
        }
        scrollPages(-step);
    } else {
        if (remaining_ - step > 0) {
            remaining_ -= step;
        } else {
            step = remaining_;
            remaining_ = 0;
            autoScrolling_ = false;
        }
        scrollPages(step);
    }
    // The dots follow when the snap has ended, whereas pageCallback is called as it starts.
    if (!autoScrolling_) pageTurningEvent();
}

void PageViewer::pageTurningEvent() {
    updateIndicate();
}

void PageViewer::doLayout() {
    const float width = getContentSize().width;
    if (pages_.empty()) {
        currentPage_ = 0;
    } else {
        currentPage_ = std::min(currentPage_, getPageCount() - 1);
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        engine::Layer* page = pages_.at(i);
        // The index is made signed before the subtraction, since pages left of the current one
        // need a negative x: 3 pages 600 wide with index 1 current stand at -600, 0 and 600.
        page->setPosition(static_cast<float>(static_cast<int>(i) - currentPage_) * width, 0);
        page->setContentSize(getContentSize());
    }
    firstPage_ = pages_.empty() ? nullptr : pages_.front();
    lastPage_ = pages_.empty() ? nullptr : pages_.back();
    updateIndicate();
    layoutDirty_ = false;
}

// ---- indicator dots ----

void PageViewer::setIndicate(const std::string& normal, const std::string& selected) {
    // Loaded first because the dots need its size; on failure the indicator in place stays as it
    // was.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(normal);
    if (!texture) {
        engine::androidLog(kLogDebug, kTag, "not found img:%s", normal.c_str());
        return;
    }
    normalDot_ = normal;
    selectedDot_ = selected;
    dotSize_ = texture->getContentSize();
    if (indicatorOn_) {
        dots_.clear();
        while (getChildByTag(kDotTag) != nullptr) removeChildByTag(kDotTag);
    }
    indicatorOn_ = true;
    for (std::size_t i = 0; i < pages_.size(); ++i) addDot();
    layoutDirty_ = true;
}

void PageViewer::addDot() {
    if (!indicatorOn_) return;
    engine::Sprite* dot = engine::Sprite::create(normalDot_);
    if (dot == nullptr) return;
    addChild(dot, kDotZ, kDotTag);
    engine::Sprite* mark = engine::Sprite::create(selectedDot_);
    if (mark == nullptr) {
        engine::androidLog(kLogDebug, kTag, "not found img:%s", selectedDot_.c_str());
        // An empty sprite stands in for the mark, so the dot is kept and the later dots still
        // match their pages.
        mark = engine::Sprite::create();
    }
    mark->setPosition(dotSize_.width / 2, dotSize_.height / 2);
    dot->addChild(mark, 0, kSelectedDotTag);
    dots_.pushBack(dot);
}

void PageViewer::updateIndicate() {
    if (!indicatorOn_) return;
    const float n = static_cast<float>(dots_.size());
    const float w = dotSize_.width;
    // x is the centre of the first dot in a centred row. On a viewer 600 wide, 3 dots of width 20
    // take 60 plus 40 of gaps, so their centres are 260, 300 and 340.
    float x = (getContentSize().width - (w * n + kDotGap * (n - 1))) / 2 + w / 2;
    for (engine::Sprite* dot : dots_) {
        dot->setPosition(x, dotSize_.height / 2);
        x += w + kDotGap;
    }
    setSelected(currentPage_);
}

void PageViewer::setSelected(int pageIndex) {
    for (std::size_t k = 0; k < dots_.size(); ++k) {
        if (engine::Node* mark = dots_.at(k)->getChildByTag(kSelectedDotTag)) {
            mark->setVisible(static_cast<int>(k) == pageIndex);
        }
    }
}

void PageViewer::loadItemConfig(const std::string& file, engine::Vector<engine::Node*>& nodes) {
    nodes.clear();
    // The reader logs a missing or broken file; what items the entries stand for is not defined yet.
    const engine::ValueVector entries = engine::FileUtils::getInstance()->getValueVectorFromFile(file);
    (void)entries;
}

// ---- touches ----

engine::Node* PageViewer::isTouchItem(const engine::Vec2& worldPoint) const {
    if (pages_.empty()) return nullptr;
    const std::size_t page = static_cast<std::size_t>(currentPage_);
    // Item boxes are in the page's coordinates, so the point is converted to them. Only the
    // current page is searched, and of overlapping items the one added first wins.
    const engine::Vec2 inPage = pages_.at(page)->convertToNodeSpace(worldPoint);
    for (engine::Node* item : pageItems_[page]) {
        if (item->getBoundingBox().containsPoint(inPage)) return item;
    }
    return nullptr;
}

bool PageViewer::maskTouchBegin(engine::Touch* touch, engine::Event*) {
    if (touchLock_ || !periphery::isAncestorsVisible(this)) return false;
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(local)) return false;
    touchedItem_ = isTouchItem(touch->getLocation());
    if (touchedItem_) touchedItem_->setOpacity(kPressedOpacity);
    return true;
}

void PageViewer::maskTouchMove(engine::Touch* touch, engine::Event*) {
    if (touchedItem_) {
        // One step alone must exceed the slop; steps do not add up, so ten moves of 4 still hold
        // the item. The step that lets go also drags the pages if they can scroll.
        if (std::fabs(touch->getDelta().x) <= kItemSlop) return;
        touchedItem_->setOpacity(255);
        touchedItem_.reset();
    }
    if (scrollable_) handleMoveLogic(touch);
}

void PageViewer::maskTouchEnd(engine::Touch* touch, engine::Event*) {
    if (touchedItem_) touchedItem_->setOpacity(255);
    if (touchedItem_ && itemCallback) {
        // Both indices count from 0 here, whereas pageCallback gets a number from 1. The pages are
        // not dragged while an item is held, so this branch starts no snap.
        itemCallback(touchedItem_.get(), currentPage_, getPageItemIndex(currentPage_, touchedItem_.get()));
    } else {
        handleReleaseLogic(touch, true);
    }
}
