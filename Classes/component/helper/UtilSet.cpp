/*
 * Bundles scene helpers behind one shared object: screen locks, node pictures, delayed calls,
 * touch listeners and random numbers. Locks, delays and listeners are built here on the director's
 * running scene, its scheduler and an event dispatcher. Most widget, date and text calls, and the
 * basic random ones, go straight to NodeHelper, so their behaviour is changed there. The random
 * functions that reseed do so through one clock helper and then draw from the generator shared by
 * the whole process.
 */
#include "component/helper/UtilSet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "component/helper/HelperReport.h"
#include "component/helper/detail/NodeCapture.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/armature/BoneData.h"
#include "engine/core/Clock.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

constexpr const char* kTag = "UtilSet";
constexpr const char* kMinAboveMax = "最小值大于最大值错误";

NodeHelper* nodeHelper() {
    return NodeHelper::getInstance();
}

// Restarts the process-wide rand sequence, so other users of rand are affected too. The cast drops
// only high bits and keeps the fast-changing low ones.
void seedFromClock() {
    std::srand(static_cast<unsigned int>(Clock::current().wallTime().microseconds));
}

} // namespace

UtilSet* UtilSet::instance_ = nullptr;
// Only ever grows, which keeps the keys of pending delayed calls apart.
long UtilSet::delayKeyCount_ = 0;

UtilSet* UtilSet::getInstance() {
    // The check takes no lock and relies on all callers being on the render thread.
    if (!instance_) instance_ = new UtilSet();
    return instance_;
}

// ---- screen lock ----

void UtilSet::lockScreen() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    Size visible = Director::getInstance()->getVisibleSize();
    // Alpha 0 makes the red layer invisible.
    LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 0), visible.width, visible.height);
    layer->setAnchorPoint(Vec2(0, 0));
    layer->setPosition(0, 0);
    scene->addChild(layer, kLockZ, kLockTag);

    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing keeps it from listeners further down. No
    // position is tested, so a touch outside the layer is caught as well.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    // unlockScreen removes nothing but the layer, so the end of the lock depends on the listener
    // being bound to it.
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

void UtilSet::unlockScreen() {
    Scene* scene = Director::getInstance()->getRunningScene();
    // Looks in the scene running now; a lock put on an earlier scene is not found. After two
    // lockScreen calls one layer remains, and touches stay blocked until the second unlock.
    if (Node* lock = scene ? scene->getChildByTag(kLockTag) : nullptr) lock->removeFromParentAndCleanup(true);
}

// ---- pictures and timing ----

RenderTexture* UtilSet::captureScreen(const Vector<Node*>& nodes, const Size& size) {
    return helper_detail::captureNodes(nodes, size, helper_detail::fillScale(size),
                                       helper_detail::CaptureOptions());
}

void UtilSet::delayInvoked(float seconds, const std::function<void(float)>& callback) {
    char key[32];
    // Every call has this object as its target, so the key alone tells them apart; the third call
    // gets "di_key2". The number is used up even when the callback is empty.
    std::snprintf(key, sizeof key, "di_key%ld", delayKeyCount_++);
    if (!callback) return;
    // Made unpaused for the reason NodeHelper::delayInvoked gives.
    Director::getInstance()->getScheduler()->schedule(callback, this, 0.0f, 0, seconds, false, key);
}

// ---- touch events and widgets ----

void UtilSet::setNodeEvent(Node* node, EventDispatcher* dispatcher, const Vec2&, bool move,
                           const NodeTouchCallback& callback) {
    // The listeners call the callback without testing it, and calling an empty std::function
    // throws.
    if (!node || !callback) {
        ENGINE_LOG_WARN(kTag, "setNodeEvent: a node and a callback are needed");
        return;
    }
    using Phase = ui::Widget::TouchEventType;
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The lambdas hold the node as a plain pointer, so it must live as long as the listener does.
    // Returning false leaves the touch to others, and no later phase of it arrives here.
    listener->onTouchBegan = [node, callback](Touch* touch, Event*) {
        if (!nodeHelper()->isAncestorsVisible(node)) return false;
        Node* parent = node->getParent();
        // The bounding box is in the parent's coordinates, so the touch is converted to that
        // space; a node without a parent is tested against the unconverted location.
        Vec2 at = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        if (!node->getBoundingBox().containsPoint(at)) return false;
        callback(node, Phase::BEGAN);
        return true;
    };
    listener->onTouchMoved = [node, move, callback](Touch* touch, Event*) {
        // Moved before the callback runs, so the callback sees the new position.
        if (move) node->setPosition(node->getPosition() + touch->getDelta());
        callback(node, Phase::MOVED);
    };
    listener->onTouchEnded = [node, callback](Touch*, Event*) { callback(node, Phase::ENDED); };
    listener->onTouchCancelled = [node, callback](Touch*, Event*) { callback(node, Phase::CANCELED); };
    if (!dispatcher) dispatcher = node->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
}

void UtilSet::addNodeEvent(Node* node, EventDispatcher* dispatcher, const NodeTouchCallback& callback) {
    setNodeEvent(node, dispatcher, Vec2(0, 0), false, callback);
}

void UtilSet::addNodeMoveEvent(Node* node, EventDispatcher* dispatcher, const NodeTouchCallback& callback) {
    setNodeEvent(node, dispatcher, Vec2(0, 0), true, callback);
}

void UtilSet::addBoneEvent(Armature* armature, const std::string& boneName, EventDispatcher* dispatcher,
                           const NodeTouchCallback& callback) {
    // A null armature and an unknown bone name end in the same report.
    Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    if (!bone) {
        HELPER_REPORT(kTag, "The Bone is nullptr");
        return;
    }
    Node* display = bone->getDisplayRenderNode();
    if (!display) return;
    // Read before the display is moved below, so that the move cannot influence the result.
    Vec2 origin = bone->getDisplayNodeToWorldTransform().transformPoint(Vec2(0, 0));
    const Size& size = display->getContentSize();
    display->setPosition(origin);
    // A display 100 wide with a setup scale of 0.5 becomes 100 * 0.5 * 0.7 = 35 wide. The new size
    // is complete before the setter runs, so reading through the reference is sound.
    display->setContentSize(Size(size.width * bone->getBoneData()->scaleX() * 0.7f,
                                 size.height * bone->getBoneData()->scaleY() * 0.7f));
    addNodeEvent(display, dispatcher, callback);
}

void UtilSet::setBonesBlendFuncAlpha(Armature* armature) {
    nodeHelper()->setBonesBlendFuncAlpha(armature);
}

ui::Button* UtilSet::findViewByName(Node* root, const std::string& name,
                                    const WidgetTouchCallback& callback) {
    return nodeHelper()->findViewByName<ui::Button>(root, name, callback);
}

ui::Widget* UtilSet::loadWidgetFromJson(const std::string& file) {
    return nodeHelper()->loadWidgetFromJson(file);
}

void UtilSet::setWidgetsEvent(Node* root, const WidgetTouchCallback& callback) {
    nodeHelper()->setWidgetsEvent(root, callback);
}

void UtilSet::setButtonsEvent(Node* root, const WidgetTouchCallback& callback) {
    nodeHelper()->setButtonsEvent(root, callback);
}

// ---- random numbers ----

bool UtilSet::percentToDo(float fraction) const {
    return nodeHelper()->percentToDo(fraction);
}

int UtilSet::random(int min, int max) const {
    return nodeHelper()->randomI(min, max);
}

float UtilSet::randomF(float min, float max, int decimals) const {
    return nodeHelper()->randomF(min, max, decimals);
}

int UtilSet::randomNum(int min, int max) const {
    seedFromClock();
    return random(min, max);
}

float UtilSet::randomFNum(float min, float max, int decimals) const {
    seedFromClock();
    return randomF(min, max, decimals);
}

// Draws from a pool and removes each number drawn, so none can come twice. For 3 to 5 and a count
// of 10 the pool is 3, 4, 5 and the draws are cut to three, which appends all of them in random
// order. The pool holds the whole range, so memory and time grow with its width.
void UtilSet::randomNotRepeat(int min, int max, int count, std::vector<int>& out) const {
    if (min > max) {
        HELPER_REPORT(kTag, kMinAboveMax);
        std::swap(min, max);
    }
    seedFromClock();
    std::vector<int> pool;
    // The wider counter lets the loop end when max is the largest int, where an int would
    // overflow.
    for (long long value = min; value <= max; ++value) pool.push_back(static_cast<int>(value));
    // A negative count becomes 0. Draws never exceed the pool size, so the pool is not empty at
    // any modulo below.
    std::size_t draws = std::min(static_cast<std::size_t>(std::max(count, 0)), pool.size());
    for (std::size_t i = 0; i < draws; ++i) {
        std::size_t at = static_cast<std::size_t>(std::rand()) % pool.size();
        out.push_back(pool[at]);
        pool.erase(pool.begin() + static_cast<long>(at));
    }
}

// ---- dates, text, platform ----

int64_t UtilSet::currentTimeMillis() const {
    return nodeHelper()->currentTimeMillis();
}
std::string UtilSet::currentTimeMillisString() const {
    return nodeHelper()->currentTimeMillisString();
}
std::string UtilSet::atos(int64_t value) const {
    return nodeHelper()->atos(value);
}
UtilSet::kDate UtilSet::currentTimeDate() const {
    return nodeHelper()->currentTimeDate();
}
// kDate is NodeHelper's own type under another name, so dates pass between the two classes without
// conversion.
UtilSet::kDate UtilSet::convertToDate(int64_t millis, int hourOffset) const {
    return nodeHelper()->convertToDate(millis, hourOffset);
}
std::string UtilSet::convertToDateFormat(const kDate& date, const char* format) const {
    return nodeHelper()->convertToDateFormat(date, format);
}
std::string UtilSet::getCurrentTimeFormat(const char* format) const {
    return nodeHelper()->getCurrentTimeFormat(format);
}
long UtilSet::absDay(const kDate& date) const {
    return nodeHelper()->absDay(date);
}
std::vector<std::string> UtilSet::split(const std::string& text, const std::string& delimiter) const {
    return nodeHelper()->split(text, delimiter);
}
bool UtilSet::isAncestorsVisible(Node* node) const {
    return nodeHelper()->isAncestorsVisible(node);
}
