/*
 * Shows a looping picture book in which a swipe or a tap starts a page-curl animation. At rest the
 * stack holds one page, and a turn adds the neighbouring page, animates the top one and drops the
 * page that is no longer shown. Touches come through a transparent mask whose listener lives from
 * onEnter to onExit. The turning flag, set when a turn starts and cleared when its page is
 * dropped, keeps the touch handlers from starting a second turn meanwhile.
 */
#include "tailor/EPageTurn.h"

#include <cmath>

#include "engine/action/CallFunc.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/grid/NodeGrid.h"
#include "engine/grid/PageTurn3D.h"
#include "engine/grid/ReverseTime.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"

namespace {

// In the layer's own coordinates: touches must begin within x 85 to 685 and y 300 to 660, whatever
// the visible size.
const engine::Vec2 kMaskOrigin(85.0f, 300.0f);
const engine::Size kMaskSize(600.0f, 360.0f);
const engine::Size kGridSize(32.0f, 24.0f);
constexpr int kMaskZ = 65534;

} // namespace

EPageTurn* EPageTurn::createWithPageFiles(const std::vector<std::string>& pageFiles) {
    auto* book = new EPageTurn();
    if (!book->initWithPageFiles(pageFiles)) {
        delete book;
        return nullptr;
    }
    book->autorelease();
    return book;
}

EPageTurn::~EPageTurn() {
    unRegisterEvent();
}

// The size and the file list must be set before the first page is added, since placing and loading
// it read them. An empty list gives a book without pages that ignores turns.
bool EPageTurn::initWithPageFiles(const std::vector<std::string>& pageFiles) {
    if (!engine::Layer::init()) return false;
    size_ = engine::Director::getInstance()->getVisibleSize();
    files_ = pageFiles;
    count_ = static_cast<int>(files_.size());
    if (count_ > 0) addNextPage(0);
    resetPagesPosition();
    initEventMask();
    return true;
}

void EPageTurn::onEnter() {
    engine::Layer::onEnter();
    registerMaskEvent();
}

void EPageTurn::onExit() {
    unRegisterEvent();
    engine::Layer::onExit();
}

// The index must be valid for the file list. The picture sits inside a NodeGrid because grid
// actions such as the page curl deform that node's content.
engine::NodeGrid* EPageTurn::makePage(int index) {
    // A page that cannot be loaded (logged by the texture cache) is an empty sheet: the book still turns.
    engine::Sprite* picture = engine::Sprite::create(files_[static_cast<std::size_t>(index)]);
    if (picture == nullptr) picture = engine::Sprite::create();
    const engine::Size size = picture->getContentSize();
    engine::NodeGrid* page = engine::NodeGrid::create();
    page->setContentSize(size);
    page->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    picture->setPosition(size.width * 0.5f, size.height * 0.5f);
    page->addChild(picture);
    page->setTarget(picture);
    addChild(page);
    return page;
}

void EPageTurn::addNextPage(int index) {
    stack_.pushBack(makePage(index));
    resetPagesPosition();
}

void EPageTurn::addPreviousPage(int index) {
    stack_.insert(0, makePage(index));
    resetPagesPosition();
}

// Index 0 is the top page. With a step of s it stands at (width/2 - s, height/2), and page 1 at
// (width/2, height/2 - s), one z-order lower.
void EPageTurn::resetPagesPosition() {
    for (std::size_t k = 0; k < stack_.size(); ++k) {
        engine::NodeGrid* page = stack_.at(k);
        const float step = kStackStep * static_cast<float>(k);
        page->setLocalZOrder(kTopPageZ - static_cast<int>(k));
        page->setPosition(size_.width / 2 - kStackStep + step, size_.height / 2 - step);
    }
}

void EPageTurn::initEventMask() {
    mask_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), kMaskSize.width, kMaskSize.height);
    mask_->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    mask_->setPosition(kMaskOrigin);
    addChild(mask_, kMaskZ);
}

// A second call while a listener exists does nothing, so touches are not handled twice.
void EPageTurn::registerMaskEvent() {
    if (listener_ || mask_ == nullptr) return;
    listener_ = engine::EventListenerTouchOneByOne::create();
    // Touches are left unswallowed so that listeners below the book still receive them.
    listener_->setSwallowTouches(false);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener_->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        onTouchCancelled(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), mask_);
}

void EPageTurn::unRegisterEvent() {
    if (!listener_) return;
    getEventDispatcher()->removeEventListener(listener_.get());
    listener_.reset();
}

bool EPageTurn::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible() || mask_ == nullptr || !mask_->isVisible()) return false;
    // The mask's box is in this layer's space, so the touch is converted to it before the test.
    if (!mask_->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    swiped_ = false;
    return true;
}

void EPageTurn::onTouchMoved(engine::Touch* touch, engine::Event*) {
    const float dx = touch->getDelta().x;
    // One move event must exceed the threshold by itself; small moves are not added up.
    if (turning_ || std::fabs(dx) <= kSwipeThreshold) return;
    swiped_ = true;
    turnPage(dx < 0.0f);
}

void EPageTurn::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (turning_ || swiped_) return;
    // A release without a swipe is a tap: the right half goes forward, the left half back.
    turnPage(convertToNodeSpace(touch->getLocation()).x > size_.width / 2);
}

void EPageTurn::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    onTouchEnded(touch, event);
}

void EPageTurn::turnPage(bool forward) {
    // Without pages the modulo would divide by zero and the stack would have no front.
    if (count_ == 0) return;
    if (forward) {
        nextPage();
    } else {
        previousPage();
    }
    // The callback gets a 1-based number as the animation starts, not when it ends. In a
    // three-page book at index 0, forward reports 2 and backward reports 3.
    if (delegate_) delegate_(current_ + 1);
}

void EPageTurn::dropPage(engine::NodeGrid* page) {
    // The stack gives up its reference here, so the page must still be a child or be done with.
    stack_.eraseObject(page);
    turning_ = false;
}

void EPageTurn::nextPage() {
    turning_ = true;
    current_ = (current_ + 1) % count_;
    engine::NodeGrid* top = stack_.front();
    addNextPage(current_);
    // The old top curls away over the new page. It leaves the stack first and stays alive as a
    // child until RemoveSelf.
    top->runAction(engine::Sequence::create(engine::PageTurn3D::create(kForwardSeconds, kGridSize),
                                            engine::CallFunc::create([this, top] { dropPage(top); }),
                                            engine::RemoveSelf::create()));
}

void EPageTurn::previousPage() {
    turning_ = true;
    current_ = current_ - 1 < 0 ? count_ - 1 : (current_ - 1) % count_;
    addPreviousPage(current_);
    // Read after the insertion, so this is the new page; the reversed curl lays it over the old
    // one.
    engine::NodeGrid* top = stack_.front();
    top->runAction(engine::Sequence::create(
        engine::ReverseTime::create(engine::PageTurn3D::create(kBackwardSeconds, kGridSize)),
        engine::CallFunc::create([this] {
            // The covered old page is now last, and the stack's reference keeps it alive through
            // its removal from the layer.
            engine::NodeGrid* last = stack_.back();
            last->removeFromParentAndCleanup(true);
            dropPage(last);
        })));
}
