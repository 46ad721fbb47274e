/*
 * Bundles scene helpers: touch listeners, a screen lock, widget wiring and margins, bone skins and
 * clip queues, off-screen pictures, random values, dates, text cutting and debug overlays. Touch
 * handling on plain nodes runs through setNodeEvent, which ties a listener to its node and reports
 * phases 0 to 3; the lock, the bone areas and the overlays are built on it. Widgets use their own
 * touch callbacks instead. The overlays do nothing while debugModel_ is off.
 */
#include "component/helper/NodeHelper.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

#include "component/helper/HelperReport.h"
#include "component/helper/detail/NodeCapture.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/armature/BoneData.h"
#include "engine/armature/Skin.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/GUIReader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutParameter.h"
#include "framework/FrameWorkHelper.h"

using namespace engine;

namespace {

constexpr const char* kTag = "NodeHelper";
constexpr const char* kMinAboveMax = "最小值大于最大值错误";
constexpr int kUtcPlus8 = 8;
const Color4B kDebugYellow(255, 255, 0, 160);

bool isLeapYear(int year) {
    // By this rule 2024 and 2000 are leap years, while 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days before each month in a common year.
constexpr int kMonthStarts[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Touch location in the space the node's bounding box is given in.
bool touchInBox(Node* node, const Vec2& worldPoint) {
    Node* parent = node->getParent();
    Vec2 local = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    return node->getBoundingBox().containsPoint(local);
}

// Gives `callback` to each child that `takes` accepts, walking on below the others.
template <typename Takes>
void wireChildren(Node* root, const ui::Widget::TouchCallback& callback, Takes takes) {
    if (!root) return;
    // Walks a copy of the child list, so the loop does not hang on the live list while callbacks
    // are being attached.
    for (Node* child : Vector<Node*>(root->getChildren())) {
        if (ui::Widget* widget = takes(child)) {
            widget->addTouchEventListener(callback);
        } else {
            wireChildren(child, callback, takes);
        }
    }
}

ui::LayoutParameter* layoutParameterOf(ui::Widget* widget) {
    // Creates the parameter on first need, so the margin methods can use the result without a null
    // check.
    if (!widget->getLayoutParameter()) widget->setLayoutParameter(ui::LayoutParameter::create());
    return widget->getLayoutParameter();
}

float keptOr(float value, float current) {
    // The sentinel leaves that side alone, so a caller can change one margin without knowing the
    // other three.
    return value == NodeHelper::kKeepMargin ? current : value;
}
float addedOrZero(float value) {
    // For relative changes the same sentinel means adding nothing.
    return value == NodeHelper::kKeepMargin ? 0.0f : value;
}

} // namespace

NodeHelper* NodeHelper::instance_ = nullptr;

NodeHelper* NodeHelper::getInstance() {
    if (!instance_) instance_ = new NodeHelper();
    return instance_;
}

// ---- touch events on nodes ----

void NodeHelper::addNodeEvent(Node* node, const NodeEventCallback& callback, bool swallow) {
    setNodeEvent(node, false, callback, swallow);
}

void NodeHelper::addNodeMoveEvent(Node* node, const NodeEventCallback& callback) {
    // Dragging takes no swallow choice: the touch is claimed for the node, so what lies behind
    // does not react to the same drag.
    setNodeEvent(node, true, callback, true);
}

void NodeHelper::setNodeEvent(Node* node, bool move, const NodeEventCallback& callback, bool swallow) {
    if (!node) {
        ENGINE_LOG_WARN(kTag, "setNodeEvent: no node to listen on");
        return;
    }
    // The listener goes with the node, so the raw node pointer in the handlers never dangles.
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this, node, callback](Touch* touch, Event* event) {
        // Returning false leaves the touch unclaimed, so the later phases do not arrive for it.
        // Visibility is tested up the whole parent chain, because a node's own flag stays true
        // while a parent is hidden.
        if (!isAncestorsVisible(node) || !touchInBox(node, touch->getLocation())) return false;
        if (callback) callback(_EventParams{node, 0, touch, event});
        return true;
    };
    listener->onTouchMoved = [node, move, callback](Touch* touch, Event* event) {
        // The node moves before the callback runs, so the callback reads the new position;
        // debugPosition relies on this order.
        if (move) node->setPosition(node->getPosition() + touch->getDelta());
        if (callback) callback(_EventParams{node, 1, touch, event});
    };
    listener->onTouchEnded = [node, callback](Touch* touch, Event* event) {
        // The end is reported wherever the finger lifts, even off the node. A callback that wants
        // a tap has to test the point itself, as debugEnter does.
        if (callback) callback(_EventParams{node, 2, touch, event});
    };
    listener->onTouchCancelled = [node, callback](Touch* touch, Event* event) {
        if (callback) callback(_EventParams{node, 3, touch, event});
    };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

bool NodeHelper::isAncestorsVisible(Node* node) const {
    for (Node* n = node; n; n = n->getParent()) {
        // One hidden node on the way up is enough to say no; a null node passes the loop and
        // counts as visible.
        if (!n->isVisible()) return false;
    }
    return true;
}

// ---- screen lock ----

void NodeHelper::lockScreen() {
    Scene* scene = Director::getInstance()->getRunningScene();
    // A second lock is ignored, so a single unlockScreen releases the screen however often it was
    // locked.
    if (!scene || scene->getChildByTag(kLockTag)) return;
    Size visible = Director::getInstance()->getVisibleSize();
    LayerColor* layer = createLayerColor(Rect(0, 0, visible.width, visible.height), Color4B(255, 0, 0, 0));
    // createLayerColor centres its layer on the origin of the rect; with the anchor in the corner,
    // the layer covers the screen from (0, 0) instead.
    layer->setAnchorPoint(Vec2(0, 0));
    // Raised in the global order as well as among the scene's children, so that nodes with a
    // global z of their own do not end up above the lock.
    layer->setGlobalZOrder(static_cast<float>(kTopZ));
    scene->addChild(layer, kTopZ, kLockTag);
    // The lock needs the swallowing alone; the handlers test for an empty callback before calling
    // it.
    addNodeEvent(layer, nullptr, true);
}

void NodeHelper::unlockScreen() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (Node* lock = scene ? scene->getChildByTag(kLockTag) : nullptr) lock->removeFromParentAndCleanup(true);
}

LayerColor* NodeHelper::createLayerColor(const Rect& rect, const Color4B& color) {
    LayerColor* layer = LayerColor::create(color, rect.size.width, rect.size.height);
    if (!layer) return nullptr;
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The origin is used as the centre: Rect(100, 100, 50, 50) covers 75 to 125 on both axes.
    // Callers that mean a corner change the anchor afterwards.
    layer->setPosition(rect.origin);
    return layer;
}

// ---- widgets from layout files ----

ui::Widget* NodeHelper::findViewByName(Node* root, const std::string& name,
                                       const WidgetTouchCallback& callback) {
    ui::Widget* widget = ui::Helper::seekWidgetByName(root, name);
    if (widget && callback) widget->addTouchEventListener(callback);
    return widget;
}

void NodeHelper::addWidgetEvent(ui::Widget* root, const std::string& name,
                                const WidgetTouchCallback& callback) {
    // Looked up without a callback, so that a missing name can be logged before anything is wired.
    ui::Widget* widget = findViewByName(root, name);
    if (!widget) {
        ENGINE_LOG_WARN(kTag, "addWidgetEvent: no widget named %s", name.c_str());
        return;
    }
    widget->addTouchEventListener(callback);
}

ui::Widget* NodeHelper::loadWidgetFromJson(const std::string& file) {
    return GUIReader::widgetFromJsonFile(file);
}

void NodeHelper::setWidgetsEvent(Node* root, const WidgetTouchCallback& callback) {
    // The first widget on a branch takes the callback and ends the descent, so widgets nested
    // inside it are not wired.
    wireChildren(root, callback, [](Node* child) { return dynamic_cast<ui::Widget*>(child); });
}

void NodeHelper::setButtonsEvent(Node* root, const WidgetTouchCallback& callback) {
    // Other widgets are passed through here, so a button inside a panel is reached; a button
    // nested inside another button is not.
    wireChildren(root, callback, [](Node* child) -> ui::Widget* { return dynamic_cast<ui::Button*>(child); });
}

void NodeHelper::widgetMarginTo(ui::Widget* widget, float left, float top, float right, float bottom) {
    if (!widget) return;
    ui::LayoutParameter* parameter = layoutParameterOf(widget);
    const ui::Margin& m = parameter->getMargin();
    // The new margin is built whole from the old one before it is stored.
    parameter->setMargin(ui::Margin(keptOr(left, m.left), keptOr(top, m.top), keptOr(right, m.right),
                                    keptOr(bottom, m.bottom)));
}

void NodeHelper::widgetMarginBy(ui::Widget* widget, float left, float top, float right, float bottom) {
    if (!widget) return;
    ui::LayoutParameter* parameter = layoutParameterOf(widget);
    const ui::Margin& m = parameter->getMargin();
    parameter->setMargin(ui::Margin(m.left + addedOrZero(left), m.top + addedOrZero(top),
                                    m.right + addedOrZero(right), m.bottom + addedOrZero(bottom)));
}

ActionInterval* NodeHelper::widgetMoveBy(ui::Widget* widget, float seconds, const Vec2& offset) {
    if (!widget) return nullptr;
    const ui::Margin& m = layoutParameterOf(widget)->getMargin();
    // Margins run inward from the parent's sides, so moving right widens the left and narrows the
    // right, and moving up narrows the top and widens the bottom. From 50 on every side, an offset
    // of (10, 20) gives left 60, top 30, right 40, bottom 70.
    ui::Margin target(m.left + offset.x, m.top - offset.y, m.right - offset.x, m.bottom + offset.y);
    Vec2 remaining = offset;
    // For a zero duration margin and position change at once, and the returned action gets a zero
    // offset, so running it does not move the widget a second time.
    if (seconds == 0.0f) {
        layoutParameterOf(widget)->setMargin(target);
        widget->setPosition(widget->getPosition() + offset);
        remaining = Vec2(0, 0);
    }
    RefPtr<ui::Widget> keep(widget);
    // The margin is written when the move ends, so that a later layout pass agrees with where the
    // widget stands. The target was worked out when the action was made, so let one move finish
    // before making the next.
    return Sequence::create(MoveBy::create(seconds, remaining), CallFunc::create([keep, target] {
                                layoutParameterOf(keep.get())->setMargin(target);
                            }));
}

// ---- armatures ----

void NodeHelper::addBoneEvent(Node* parent, Armature* armature, const std::string& boneName,
                              const NodeEventCallback& callback) {
    Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    if (!bone) {
        HELPER_REPORT(kTag, "The Bone is nullptr");
        return;
    }
    Node* display = bone->getDisplayRenderNode();
    // Without a display there is no size to build a touch area from, so the call ends with a log
    // line.
    if (!parent || !display) {
        ENGINE_LOG_WARN(kTag, "addBoneEvent: bone %s has no display or no parent to hold its area",
                        boneName.c_str());
        return;
    }
    Size size = display->getContentSize();
    // The display's middle is taken through the bone's world transform and then used unconverted
    // as a position in the parent, so the parent has to share that coordinate space.
    Vec2 centre =
        bone->getDisplayNodeToWorldTransform().transformPoint(Vec2(size.width * 0.5f, size.height * 0.5f));
    // An empty node stands in for the bone as the touch target. It is placed once, from the pose
    // at the time of the call, and does not follow the bone as it animates.
    Node* area = Node::create();
    area->setName(boneName);
    area->setAnchorPoint(Vec2(0.5f, 0.5f));
    area->setContentSize(size);
    area->setPosition(centre);
    area->setScale(bone->getBoneData()->scaleX(), bone->getBoneData()->scaleY());
    parent->addChild(area);
    setNodeEvent(area, false, callback, true);
}

void NodeHelper::changeBoneSkin(Node* root, const std::string& childName, const std::string& grandchildName,
                                const std::string& picture) {
    Node* child = root ? root->getChildByName(childName) : nullptr;
    // dynamic_cast turns null into null, so a missing child, a missing grandchild and one that is
    // not an image view all end at the same check.
    auto* image = dynamic_cast<ui::ImageView*>(child ? child->getChildByName(grandchildName) : nullptr);
    if (image) image->loadTexture(picture, ui::TextureResType::LOCAL);
}

void NodeHelper::changeBoneSkin(Armature* armature, const std::string& boneName, const std::string& picture) {
    changeBoneSkin(armature, boneName, Sprite::create(picture));
}

void NodeHelper::changeBoneSkin(Armature* armature, const std::string& boneName, Sprite* sprite) {
    if (!armature) {
        HELPER_REPORT(kTag, "The Armature is nullptr");
        return;
    }
    Bone* bone = armature->getBone(boneName);
    if (!bone) return;
    // Display 0 is selected before it is examined, so the bone shows it even when there is no
    // sprite to put in.
    bone->changeDisplayWithIndex(0, true);
    // An existing skin gets just a new frame and stays on the bone as the same object; a display
    // of another kind is replaced by the sprite.
    if (auto* skin = dynamic_cast<Skin*>(bone->getDisplay(0))) {
        if (sprite) skin->setSpriteFrame(sprite->getSpriteFrame());
        return;
    }
    if (!sprite) return;
    bone->addDisplay(sprite, 0);
    // Selected again, because the display at index 0 has just been replaced.
    bone->changeDisplayWithIndex(0, true);
}

namespace {

void setBoneOpacity(Armature* armature, const std::string& boneName, uint8_t opacity) {
    if (!armature) {
        ENGINE_LOG_WARN(kTag, "Armature can not be nullptr!");
        return;
    }
    Bone* bone = armature->getBone(boneName);
    // An unknown bone or one without a display is passed over in silence; only a null armature is
    // logged.
    Node* display = bone ? bone->getDisplayRenderNode() : nullptr;
    if (display) display->setOpacity(opacity);
}

} // namespace

void NodeHelper::hideBone(Armature* armature, const std::string& boneName) {
    // Fading to 0 leaves the display on the bone, so showBone can bring it back.
    setBoneOpacity(armature, boneName, 0);
}

void NodeHelper::showBone(Armature* armature, const std::string& boneName) {
    // Sets full opacity, whatever value the display had before it was hidden.
    setBoneOpacity(armature, boneName, 255);
}

void NodeHelper::setBonesBlendFuncAlpha(Armature* armature) {
    if (!armature) return;
    for (Bone* bone : armature->getBones()) bone->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
}

void NodeHelper::changeSkinWithScale(Armature* armature, const std::string& boneName, Node* node,
                                     float scale) {
    Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    if (!bone || !node) return;
    const BoneData* data = bone->getBoneData();
    // Shifts the node to make up for its scale: a bone set up at (100, 40) with scale 0.8 gives
    // (20, 8), and scale 1 gives (0, 0). The scale itself is not applied here; the caller sets it
    // on the node beforehand.
    node->setPosition(Vec2(data->x(), data->y()) * (1.0f - scale));
    bone->addDisplay(node, 0);
    bone->changeDisplayWithIndex(0, true);
}

void NodeHelper::sequenceAniamtions(Armature* armature, const char* first, ...) {
    std::vector<std::string> clips;
    if (first) clips.emplace_back(first);
    va_list args;
    va_start(args, first);
    // Variable arguments carry no count, so the list has to end with kSequenceEnd or a null char
    // pointer; otherwise va_arg reads past the last argument. With a null first name no argument
    // is read.
    for (const char* name = first; name;) {
        name = va_arg(args, const char*);
        if (!name || std::strcmp(name, kSequenceEnd) == 0) break;
        clips.emplace_back(name);
    }
    va_end(args);
    sequenceAniamtions(armature, clips);
}

void NodeHelper::sequenceAniamtions(Armature* armature, const std::vector<std::string>& clips) {
    if (!armature || clips.empty()) return;
    // The queue lives in this armature's callback, so each armature plays only its own clips.
    struct Queue {
        std::deque<std::string> pending;
        std::string current;
    };
    // Shared ownership lets copies of the callback work on one and the same queue.
    auto queue = std::make_shared<Queue>();
    queue->current = clips.front();
    queue->pending.assign(clips.begin() + 1, clips.end());

    ArmatureAnimation* animation = armature->getAnimation();
    // Set before play, so that events of the first clip are not missed.
    animation->setMovementEventCallFunc(
        [queue](Armature* target, MovementEventType type, const std::string& name) {
            ENGINE_LOG_INFO(kTag, "%s = %s, t = %d, size = %d", name.c_str(), queue->current.c_str(),
                            static_cast<int>(type), static_cast<int>(queue->pending.size()));
            // The name test ignores events of clips that are not the current one. For clips a, b,
            // c, the end of a starts b and the end of b starts c, which empties the queue.
            if (type == MovementEventType::COMPLETE && name == queue->current && !queue->pending.empty()) {
                queue->current = queue->pending.front();
                queue->pending.pop_front();
                target->getAnimation()->play(queue->current);
            } else if (queue->pending.empty()) {
                // Once nothing is pending, the next event of whatever type lands here, even one
                // from the start of the last clip. The listening ends, while the clip plays on.
                queue->current.clear();
                // The animation calls a copy of its callback, so dropping it here is safe.
                target->getAnimation()->setMovementEventCallFunc(nullptr);
            }
        });
    animation->play(queue->current);
}

// ---- node geometry ----

void NodeHelper::setPositionBy(Node* node, float dx, float dy) {
    if (node) node->setPosition(node->getPosition() + Vec2(dx, dy));
}

Rect NodeHelper::getNodeRect(Node* node) const {
    if (!node) return Rect();
    // The corner is in world space but the size is the plain content size: a 50x50 node at scale 2
    // still gives a 50x50 rect. Touches in setNodeEvent are tested against the bounding box
    // instead.
    return Rect(node->convertToWorldSpace(Vec2(0, 0)), node->getContentSize());
}

bool NodeHelper::isPointInNode(const Vec2& worldPoint, Node* node) const {
    return node && getNodeRect(node).containsPoint(worldPoint);
}

void NodeHelper::setLayerColorCenterOfScreen(LayerColor* layer) {
    if (!layer) return;
    Size visible = Director::getInstance()->getVisibleSize();
    layer->changeWidthAndHeight(visible.width, visible.height);
    // The position below is the middle of the screen; with the anchor ignored, the layer's lower
    // left corner would sit there.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setPosition(visible.width * 0.5f, visible.height * 0.5f);
}

// ---- pictures ----

Sprite* NodeHelper::getScaleSprite(Sprite* sprite, float scale) {
    if (!sprite) {
        HELPER_REPORT(kTag, "");
        return nullptr;
    }
    // Drawing needs the sprite's corner at the origin, so anchor and position are remembered and
    // put back. The new scale stays on the sprite.
    Vec2 anchor = sprite->getAnchorPoint();
    Vec2 position = sprite->getPosition();
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(0, 0);
    sprite->setScale(scale);

    const Size& content = sprite->getContentSize();
    // Sizes are cut to whole pixels: a width of 101 at scale 0.5 gives 50.
    RenderTexture* target = RenderTexture::create(static_cast<int>(content.width * scale),
                                                  static_cast<int>(content.height * scale));
    if (target) {
        target->begin();
        sprite->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
        target->end();
    }
    // Put back before the null check, so the sprite returns to its place even when no texture
    // could be made.
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    if (!target) return nullptr;

    Sprite* drawn = target->getSprite();
    drawn->getTexture()->setAntiAliasTexParameters();
    drawn->setFlippedY(true);
    Sprite* copy = Sprite::createWithSpriteFrame(drawn->getSpriteFrame());
    // Framebuffer rows run bottom-up; the copy shows the frame upright as the render texture's sprite does.
    if (copy) copy->setFlippedY(true);
    return copy;
}

RenderTexture* NodeHelper::captureScreen(const Vector<Node*>& nodes, const Size& size, bool keepScale) {
    // With keepScale the nodes are captured at scale 1; otherwise the factor is derived from the
    // requested size.
    float scale = keepScale ? 1.0f : helper_detail::fillScale(size);
    helper_detail::CaptureOptions options;
    options.depthStencil = true;
    options.clear = true;
    options.smooth = true;
    return helper_detail::captureNodes(nodes, size, scale, options);
}

// ---- timing and random numbers ----

std::string NodeHelper::delayInvoked(float seconds, const std::function<void()>& callback, Node* node) {
    // A key is returned in every case, but it names a scheduler entry only when there is a
    // callback and no node.
    std::string key = randomUUID(false);
    if (!callback) return key;
    if (node) {
        // As an action the wait belongs to the node, so stopping the node's actions also cancels
        // the callback.
        node->runAction(Sequence::create(DelayTime::create(seconds), CallFunc::create(callback)));
        return key;
    }
    // Not created paused even while the director is paused: a paused director already holds every entry,
    // and a first entry made paused would leave this helper's entries paused for the rest of the run.
    Director::getInstance()->getScheduler()->schedule([callback](float) { callback(); }, this, 0.0f, 0,
                                                      seconds, false, key);
    return key;
}

bool NodeHelper::percentToDo(float fraction) const {
    // Draws 1 to 100: a fraction of 0.25 passes for 1 to 25, a fraction of 0 does not pass at all,
    // and 1 or more passes every time.
    int draw = std::rand() % 100 + 1;
    return static_cast<float>(draw) <= fraction * 100.0f;
}

int NodeHelper::randomI(int min, int max) const {
    if (min > max) {
        HELPER_REPORT(kTag, kMinAboveMax);
        // After the report the call carries on with the bounds exchanged, so the caller still gets
        // a number from the range.
        std::swap(min, max);
    }
    // Computed in 64 bits, because the span of the full int range does not fit an int.
    long long span = static_cast<long long>(max) - min + 1;
    return static_cast<int>(min + std::rand() % span);
}

float NodeHelper::randomF(float min, float max, int decimals) const {
    if (min > max) {
        HELPER_REPORT(kTag, kMinAboveMax);
        std::swap(min, max);
    }
    // Negative counts act as 0, and the factor stays at or below 1000000.
    decimals = std::clamp(decimals, 0, 6);
    double factor = std::pow(10.0, decimals);
    // Steps of 1/factor from min that stay at or below max; a little slack absorbs float error in the
    // product.
    long long steps = static_cast<long long>(std::floor((static_cast<double>(max) - min) * factor + 1e-6));
    // Results step up from min, not along round decimals: 0.25 to 0.5 with one decimal has 2 steps
    // and yields 0.25, 0.35 or 0.45, so max need not be reachable.
    double value = min + static_cast<double>(std::rand() % (steps + 1)) / factor;
    // Rounding to float can land just above max, hence the cap.
    return std::min(static_cast<float>(value), max);
}

std::string NodeHelper::randomUUID(bool lower) const {
    std::string text(36, '-');
    const char base = lower ? 'a' : 'A';
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The skipped places keep their dashes, giving groups of 8, 4, 4, 4 and 12. The rest are
        // letters from std::rand, so keys are unlikely to repeat but not guaranteed unique.
        if (i == 8 || i == 13 || i == 18 || i == 23) continue;
        text[i] = static_cast<char>(base + std::rand() % 26);
    }
    return text;
}

// ---- dates and times ----

int64_t NodeHelper::currentTimeMillis() const {
    WallTime now = Clock::current().wallTime();
    // Widened before multiplying, since the product in milliseconds does not fit a 32-bit long.
    return static_cast<int64_t>(now.seconds) * 1000 + now.microseconds / 1000;
}

std::string NodeHelper::currentTimeMillisString() const {
    return atos(currentTimeMillis());
}

std::string NodeHelper::atos(int64_t value) const {
    // The longest 64-bit value takes 20 characters with its sign, plus the terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%" PRId64, value);
    return text;
}

NodeHelper::kDate NodeHelper::currentTimeDate() const {
    // The date is read at UTC+8 whatever zone the device is in, so it can differ from
    // GameHelper::getCurrentTime.
    return convertToDate(currentTimeMillis(), kUtcPlus8);
}

NodeHelper::kDate NodeHelper::convertToDate(int64_t millis, int hourOffset) const {
    // Whole seconds rounded down, so an instant before 1970 falls in the second that holds it.
    int64_t seconds = millis / 1000 - (millis % 1000 < 0 ? 1 : 0);
    // An instant of -1 ms becomes second -1, which at offset 8 reads 07:59:59 on 1 January 1970.
    CalendarDate c = Clock::dateAtOffset(WallTime{static_cast<long>(seconds), 0}, hourOffset * 3600);
    kDate date;
    date.year = c.year;
    date.month = c.month;
    date.day = c.day;
    date.hour = c.hour;
    date.minute = c.minute;
    date.second = c.second;
    // Holds the whole instant as passed in, not the part below one second.
    date.millis = millis;
    return date;
}

std::string NodeHelper::convertToDateFormat(const kDate& date, const char* format) const {
    if (!format) return std::string();
    char text[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The format receives year, month, day, hour, minute and second in this order, so it may use
    // up to six integer conversions and no other kind. Results longer than 63 characters are cut.
    int written = std::snprintf(text, sizeof text, format, date.year, date.month, date.day, date.hour,
                                date.minute, date.second);
#pragma GCC diagnostic pop
    return written < 0 ? std::string() : std::string(text);
}

std::string NodeHelper::getCurrentTimeFormat(const char* format) const {
    return convertToDateFormat(currentTimeDate(), format);
}

long NodeHelper::absDay(const kDate& date) const {
    long y = date.year - 1;
    // Counts the days of the full years before this one, so 1 January of year 1 is day 0 and
    // subtracting two results gives the days between them. For 1 March 2024: 738885 + 59 + 1 + 1 -
    // 1 = 738945.
    long days = 365 * y + y / 4 - y / 100 + y / 400;
    // Keeps the table index in range for a month outside 1 to 12; the day is used as given.
    int month = std::clamp(date.month, 1, 12);
    days += kMonthStarts[month - 1];
    if (month > 2 && isLeapYear(date.year)) ++days;
    return days + date.day - 1;
}

// ---- text ----

std::vector<std::string> NodeHelper::split(const std::string& text, const std::string& delimiter) const {
    std::vector<std::string> pieces;
    FrameWorkHelper::split(text, delimiter, pieces);
    return pieces;
}

std::string NodeHelper::splitEdges(const std::string& text, const std::string& leftSet,
                                   const std::string& right) const {
    // The left edge is the last occurrence of any one character from the set, while the right edge
    // is searched as a whole text after it. With "a/b/c.png", "/" and "." the edges are 3 and 5
    // and the result is "c"; a missing edge gives an empty string.
    std::size_t left = text.find_last_of(leftSet);
    if (left == std::string::npos) return std::string();
    std::size_t end = text.find(right, left + 1);
    if (end == std::string::npos) return std::string();
    return text.substr(left + 1, end - left - 1);
}

// ---- debug overlays ----

void NodeHelper::debugRect(const Rect& rect, Node* node) {
    if (!debugModel_) return;
    Node* parent = node ? node : Director::getInstance()->getRunningScene();
    if (!parent) return;
    LayerColor* layer = createLayerColor(rect, kDebugYellow);
    // Here the origin of the rect means its lower left corner, so the centred anchor is changed;
    // the box logged after a drag then has the same form as the rect passed in.
    layer->setAnchorPoint(Vec2(0, 0));
    parent->addChild(layer, kTopZ);
    addNodeMoveEvent(layer, [layer](_EventParams params) {
        if (!params.isTouchEnded()) return;
        Rect box = layer->getBoundingBox();
        ENGINE_LOG_INFO(kTag, "Rect(%.01f, %.01f, %.01f, %.01f);", box.origin.x, box.origin.y, box.size.width,
                        box.size.height);
    });
}

void NodeHelper::debugEnter(const Vec2& position, Node* node, const std::function<void()>& callback) {
    if (!debugModel_ || !node) return;
    // The square is centred on the position: (200, 200) covers 150 to 250 both ways.
    LayerColor* square = createLayerColor(Rect(position, Size(100, 100)), kDebugYellow);
    node->addChild(square, kTopZ);
    addNodeEvent(square, [this, square, callback](_EventParams params) {
        // The touch must start and also end on the square, so sliding off before lifting cancels
        // the action.
        if (params.isTouchEnded() && callback && isPointInNode(params.touch->getLocation(), square))
            callback();
    });
}

void NodeHelper::debugPosition(Node* node, const Vec2& origin) {
    if (!debugModel_ || !node) return;
    addNodeMoveEvent(node, [node, origin](_EventParams params) {
        if (!params.isTouchEnded()) return;
        // By the end phase the drag has already been applied, so this is the final place, measured
        // from the given origin.
        Vec2 at = node->getPosition() - origin;
        ENGINE_LOG_INFO(kTag, "%s: Vec2(%.2ff, %.2ff)", node->getName().c_str(), at.x, at.y);
    });
}

void NodeHelper::debugScale(Node* node, float step) {
    if (!debugModel_ || !node) return;
    const Size& size = node->getContentSize();
    const float offsets[2] = {-35.0f, 35.0f};
    const float signs[2] = {-1.0f, 1.0f};
    for (int i = 0; i < 2; ++i) {
        // The squares sit 35 to either side of the node's middle and are 50 wide, which leaves a
        // gap of 20 between them; the left one shrinks and the right one enlarges.
        Vec2 at(size.width * 0.5f + offsets[i], size.height * 0.5f);
        LayerColor* square = createLayerColor(Rect(at, Size(50, 50)), kDebugYellow);
        node->addChild(square);
        float change = signs[i] * step;
        addNodeEvent(square, [this, node, square, change](_EventParams params) {
            if (!params.isTouchEnded() || !isPointInNode(params.touch->getLocation(), square)) return;
            // The step is added, not multiplied: from scale 1 a step of 0.1 leads to 1.1 or 0.9.
            // Both axes change by the same amount, so a difference between them remains.
            node->setScale(node->getScaleX() + change, node->getScaleY() + change);
            ENGINE_LOG_INFO(kTag, "scaleX:%f, scaleY:%f", node->getScaleX(), node->getScaleY());
        });
    }
}
