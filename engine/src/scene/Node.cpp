/*
 * Keeps a tree of nodes and carries stage hooks, displayed colour and opacity, transforms and
 * drawing down it. A parent holds its children in children_, while parent_ is a plain back pointer
 * that insertion, removal and destruction keep in step. Geometry setters and reordering only mark
 * state as stale: the matrix is rebuilt when asked for, and visit() sorts the children before
 * drawing them. Timers, actions and event listeners live in the Director's services under the node
 * as target, so entering, leaving and cleanup are passed on to them. Hooks may change the tree, so
 * the loops that call them walk a copy of the children.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Touch.h"

namespace engine {
namespace {

std::atomic<long> gLiveNodes{0};
// Shared by every parent so that a reorder always moves a child behind its equals.
unsigned int gArrivalCounter = 0;

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Siblings have different arrival numbers, so this order has no ties and std::sort, which is not
// stable, still gives one fixed result. Pairs of z and arrival (0,7), (-1,9), (0,3) end up as
// (-1,9), (0,3), (0,7).
bool drawsBefore(const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
}

} // namespace

Node* Node::create() {
    auto* node = new Node();
    if (!node->init()) {
        // The node has not been autoreleased at this point, so a failed init() can delete it
        // directly.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

Node::Node() { ++gLiveNodes; }

Node::~Node() {
    // Entries must never outlive their target, whatever path led here.
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->onNodeCleanup(this);
    // A child that is also held elsewhere survives clear(), so its back pointer must be reset
    // first or it would point at a destroyed parent.
    for (Node* child : children_) child->parent_ = nullptr;
    children_.clear();
    removeAllComponents();
    --gLiveNodes;
}

bool Node::init() { return true; }

long Node::liveNodeCount() { return gLiveNodes.load(); }

// ---- ordering ----

void Node::setLocalZOrder(int z) {
    // An unchanged z keeps the node's place among its equals, whereas reorderChild() called
    // directly with the same z moves it behind them. With a parent the change has to go through
    // reorderChild(), which marks the list for sorting.
    if (z == localZOrder_) return;
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

// ---- geometry ----

void Node::setPosition(const Vec2& position) {
    if (position == position_) return;
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == anchorPoint_) return;
    anchorPoint_ = anchor;
    // The anchor is a fraction of the size and is kept in points as well: size 200 x 100 with
    // anchor (0.5, 0.5) gives (100, 50). setContentSize() repeats this product, since either
    // factor may change.
    anchorPointInPoints_ = Vec2(contentSize_.width * anchor.x, contentSize_.height * anchor.y);
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == ignoreAnchorPointForPosition_) return;
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == contentSize_) return;
    contentSize_ = size;
    anchorPointInPoints_ = Vec2(size.width * anchorPoint_.x, size.height * anchorPoint_.y);
    contentSizeDirty_ = true;
    markTransformDirty();
    // Runs last, so the hook finds the new size, the recomputed anchor and the dirty flags already
    // in place.
    onContentSizeChanged();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
void Node::setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

void Node::markTransformDirty() {
    // The two flags are cleared by different readers. getNodeToParentTransform() clears
    // transformDirty_ when it rebuilds the matrix, which a plain position query can trigger;
    // visit() clears transformUpdated_ after passing the change to drawing. With a single flag, a
    // query between two frames would hide the change from visit().
    transformDirty_ = true;
    transformUpdated_ = true;
}

// ---- colour ----

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    updateCascadeOpacity();
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int and then scaled back to a byte: 128 under a parent value of
    // 128 gives 16384 / 255 = 64. A parent value of 255 leaves the node's own opacity unchanged.
    displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
    // Without cascading the children do not depend on this value, so the walk down the tree ends
    // here.
    if (!cascadeOpacityEnabled_) return;
    Vector<Node*> snapshot(children_);
    for (Node* child : snapshot) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateCascadeOpacity() {
    uint8_t parentOpacity = 255;
    // Only a cascading parent counts. A node without a parent, or under one that does not cascade,
    // is computed against 255 and shows its own opacity.
    if (parent_ && parent_->isCascadeOpacityEnabled()) parentOpacity = parent_->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (enabled == cascadeOpacityEnabled_) return;
    cascadeOpacityEnabled_ = enabled;
    if (enabled) {
        updateCascadeOpacity();
        return;
    }
    // Children go back to their own values.
    displayedOpacity_ = realOpacity_;
    Vector<Node*> snapshot(children_);
    // Passing 255 cancels this node's influence. Children that cascade themselves carry their new
    // values further down.
    for (Node* child : snapshot) child->updateDisplayedOpacity(255);
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Works per channel like the opacity, with white as the neutral value: red 200 under a parent
    // red of 128 gives 25600 / 255 = 100.
    displayedColor_.r = static_cast<uint8_t>(realColor_.r * parentColor.r / 255);
    displayedColor_.g = static_cast<uint8_t>(realColor_.g * parentColor.g / 255);
    displayedColor_.b = static_cast<uint8_t>(realColor_.b * parentColor.b / 255);
    if (!cascadeColorEnabled_) return;
    Vector<Node*> snapshot(children_);
    for (Node* child : snapshot) child->updateDisplayedColor(displayedColor_);
}

void Node::updateCascadeColor() {
    Color3B parentColor = Color3B::WHITE;
    if (parent_ && parent_->isCascadeColorEnabled()) parentColor = parent_->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (enabled == cascadeColorEnabled_) return;
    cascadeColorEnabled_ = enabled;
    if (enabled) {
        updateCascadeColor();
        return;
    }
    displayedColor_ = realColor_;
    Vector<Node*> snapshot(children_);
    for (Node* child : snapshot) child->updateDisplayedColor(Color3B::WHITE);
}

// ---- tree ----

void Node::addChild(Node* child) {
    if (!child) {
        ENGINE_ASSERT(false, "Node::addChild: child is null");
        return;
    }
    // The child's current z and name are passed on, so adding it this way changes neither, and its
    // tag stays too.
    addChild(child, child->localZOrder_, child->name_);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        ENGINE_ASSERT(false, "Node::addChild: child is null");
        return;
    }
    addChild(child, localZOrder, child->name_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        ENGINE_ASSERT(false, "Node::addChild: child is null");
        return;
    }
    // A child is not moved over from another parent; it has to be removed there first. A refused
    // call leaves both nodes unchanged.
    if (child->parent_ || child == this) {
        ENGINE_ASSERT(false, "Node::addChild: child already has a parent");
        return;
    }
    child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        ENGINE_ASSERT(false, "Node::addChild: child is null");
        return;
    }
    if (child->parent_ || child == this) {
        ENGINE_ASSERT(false, "Node::addChild: child already has a parent");
        return;
    }
    // The shorter overloads pass the child's own name_ by reference. Comparing addresses avoids
    // setting the name from itself.
    if (&name != &child->name_) child->setName(name);
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
    children_.pushBack(child);
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++gArrivalCounter;
    child->parent_ = this;
    // The local matrix is still valid under the new parent, but the world position may differ, so
    // only the flag read by visit() is set.
    child->transformUpdated_ = true;
    reorderChildDirty_ = true;

    // Displayed values are settled before onEnter(), so the child's hook already sees them under
    // the new parent.
    if (cascadeOpacityEnabled_) child->updateCascadeOpacity();
    if (cascadeColorEnabled_) child->updateCascadeColor();

    if (running_) {
        // A running parent has been through its own onEnter() already, so a late child must be
        // brought on stage here. The second hook follows only if the parent's transition is over;
        // otherwise the parent's onEnterTransitionDidFinish() reaches the child later.
        child->onEnter();
        // The child may have been taken away again by its own hook.
        if (transitionFinished_ && child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only and returns the first match. When several share a tag, the
    // result depends on the current list order, which sortAllChildren() can change.
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::findNodeByName(const std::string& name) const {
    // Searches depth first in drawing order, testing a child before its descendants and never this
    // node itself. The method is const, so a pending reorder is applied to a local copy and
    // children_ keeps its order and its dirty flag.
    std::vector<Node*> ordered(children_.begin(), children_.end());
    if (reorderChildDirty_) std::sort(ordered.begin(), ordered.end(), drawsBefore);
    for (Node* child : ordered) {
        if (child->name_ == name) return child;
        if (Node* found = child->findNodeByName(name)) return found;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    long index = children_.indexOf(child);
    // A node that is not a direct child gives a negative index and is left alone.
    if (index < 0) return;
    detachChild(child, index, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        ENGINE_LOG_WARN("Node", "removeChildByTag: no child with tag %d", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    Node* child = getChildByName(name);
    if (!child) {
        ENGINE_LOG_WARN("Node", "removeChildByName: no child named '%s'", name.c_str());
        return;
    }
    removeChild(child, cleanup);
}

void Node::detachChild(Node* child, long index, bool cleanup) {
    // Hooks may remove or add siblings, or drop the last outside reference to either node (a node being
    // destroyed has no reference left to hold).
    RefPtr<Node> keepSelf(getReferenceCount() > 0 ? this : nullptr);
    // Erasing the child from children_ may drop its last reference, yet its displayed values are
    // still updated after that.
    RefPtr<Node> keepChild(child);
    if (running_ && child->running_) {
        // The hooks and cleanup run while the child is still linked, so they can reach the parent
        // and the scene through parent_.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the timers and actions stay registered. Those of a running child were paused
    // by onExit(), and onEnter() resumes them when the child is added again.
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;  // a hook moved it already
    if (index >= static_cast<long>(children_.size()) || children_[static_cast<std::size_t>(index)] != child) {
        // The index was taken before the hooks ran, and they may have shifted the list, so it is
        // looked up again if it no longer matches.
        index = children_.indexOf(child);
        if (index < 0) return;
    }
    child->parent_ = nullptr;
    children_.erase(static_cast<std::size_t>(index));
    // parent_ is null by now, so the child is computed against the neutral value and shows its own
    // opacity again. The colour works the same way.
    if (cascadeOpacityEnabled_) child->updateCascadeOpacity();
    if (cascadeColorEnabled_) child->updateCascadeColor();
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    if (children_.empty()) return;
    // A hook may drop the last reference to this node; hold one meanwhile. A node already being destroyed
    // (a destructor removing its children first) has none left to hold.
    RefPtr<Node> keepSelf(getReferenceCount() > 0 ? this : nullptr);
    Vector<Node*> snapshot(children_);
    for (Node* child : snapshot) {
        // An earlier child's hook may have removed or moved this one already; it then had its exit
        // hooks through detachChild().
        if (child->parent_ != this) continue;
        if (running_ && child->running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        if (child->parent_ == this) child->parent_ = nullptr;
    }
    // Keep whatever a hook added meanwhile.
    Vector<Node*> kept;
    // A cleared parent_ marks the children that have left. Those still pointing here were added by
    // a hook and must stay in the list.
    for (Node* child : children_) {
        if (child->parent_ == this) kept.pushBack(child);
    }
    children_.swap(kept);
    for (Node* child : snapshot) {
        // A child that a hook gave to another parent took its displayed values from there, so only
        // children without a parent are reset.
        if (child->parent_) continue;
        if (cascadeOpacityEnabled_) child->updateCascadeOpacity();
        if (cascadeColorEnabled_) child->updateCascadeColor();
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) {
        ENGINE_ASSERT(false, "Node::reorderChild: not a child of this node");
        return;
    }
    reorderChildDirty_ = true;
    // A new arrival number puts the child behind the siblings with the same z. The list itself
    // stays unsorted until sortAllChildren() runs, so several reorders cost one sort.
    child->orderOfArrival_ = ++gArrivalCounter;
    child->localZOrder_ = localZOrder;
}

void Node::sortAllChildren() {
    if (!reorderChildDirty_) return;
    std::sort(children_.begin(), children_.end(), drawsBefore);
    reorderChildDirty_ = false;
}

Scene* Node::getScene() const {
    // Starts with this node, so a scene returns itself. A branch that is not attached to a scene
    // gives null.
    for (const Node* node = this; node; node = node->parent_) {
        if (auto* scene = dynamic_cast<const Scene*>(node)) return const_cast<Scene*>(scene);
    }
    return nullptr;
}

// ---- stage hooks ----

void Node::onEnter() {
    // Cleared before the children enter, so insertChild() does not send the transition hook to a
    // child added meanwhile; onEnterTransitionDidFinish() reaches it later.
    transitionFinished_ = false;
    // Set before any hook runs, so a child added from a component's onEnter() is brought on stage
    // by insertChild() at once. The running_ test in the loop below then keeps it from entering
    // twice.
    running_ = true;
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
    director->getEventDispatcher()->onNodeEnter(this);
    if (!components_.empty()) {
        for (const std::string& key : components_.keys()) {
            if (Component* component = components_.at(key)) component->onEnter();
        }
    }
    Vector<Node*> snapshot(children_);
    for (Node* child : snapshot) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    Vector<Node*> snapshot(children_);
    for (Node* child : snapshot) {
        // A child removed by an earlier sibling's hook is still in the copy and is skipped through
        // its parent_.
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    transitionFinished_ = false;
    Vector<Node*> snapshot(children_);
    for (Node* child : snapshot) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
    director->getEventDispatcher()->onNodeExit(this);
    if (!components_.empty()) {
        for (const std::string& key : components_.keys()) {
            if (Component* component = components_.at(key)) component->onExit();
        }
    }
    Vector<Node*> snapshot(children_);
    for (Node* child : snapshot) {
        // A child that a hook removed has already left the stage; the two tests keep it from
        // getting onExit() a second time.
        if (child->parent_ == this && child->running_) child->onExit();
    }
    // Cleared last: while children are leaving, detachChild() still sees a running parent and
    // gives a child removed by a hook its exit calls.
    running_ = false;
}

void Node::cleanup() {
    Director* director = Director::getInstance();
    // Affects this node and its whole subtree but leaves parent_, children_ and running_ alone.
    // Unlike onExit(), which only pauses timers and actions, this removes them, so entering again
    // does not bring them back.
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->onNodeCleanup(this);
    Vector<Node*> snapshot(children_);
    for (Node* child : snapshot) child->cleanup();
}

// ---- transforms ----

Rect Node::getBoundingBox() const {
    // The result is in the parent's coordinates and covers this node's own content size, not its
    // children.
    return getNodeToParentAffineTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

const Mat4& Node::getNodeToParentTransform() const {
    // The cached matrix covers only this node's own values, so moving a parent does not make it
    // stale.
    if (!transformDirty_) return transform_;

    float x = position_.x;
    float y = position_.y;
    const Vec2& ap = anchorPointInPoints_;
    if (ignoreAnchorPointForPosition_) {
        // Cancels the anchor offset subtracted below. Unscaled and unrotated, the node's origin
        // then sits exactly at its position, while scaling and rotation still turn about the
        // anchor.
        x += ap.x;
        y += ap.y;
    }
    // translate(x, y) * rotate * skew * scale * translate(-anchor); positive rotation turns clockwise.
    float radians = -rotation_ * kDegreesToRadians;
    float cs = std::cos(radians), sn = std::sin(radians);
    float tanX = std::tan(skewX_ * kDegreesToRadians);
    float tanY = std::tan(skewY_ * kDegreesToRadians);
    float a = (cs - sn * tanY) * scaleX_;
    float b = (sn + cs * tanY) * scaleX_;
    float c = (cs * tanX - sn) * scaleY_;
    float d = (sn * tanX + cs) * scaleY_;

    Mat4 t;
    t.m[0] = a;
    t.m[1] = b;
    t.m[4] = c;
    t.m[5] = d;
    // Chosen so that the anchor lands on (x, y). With position (200, 100), anchor (50, 50) in
    // points and scale 2, the translation is (100, 0), and the anchor maps to (2 * 50 + 100, 2 *
    // 50 + 0) = (200, 100).
    t.m[12] = x - (a * ap.x + c * ap.y);
    t.m[13] = y - (b * ap.x + d * ap.y);
    // Multiplied on the right, so the extra transform acts on node coordinates before the node's
    // own scale, rotation and position.
    if (useAdditionalTransform_) t = t * additionalTransform_;
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getNodeToParentAffineTransform() const { return getNodeToParentTransform().toAffine(); }

Mat4 Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, since its transform applies after those below it.
    // The product is not cached, so every call walks up to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

AffineTransform Node::getNodeToWorldAffineTransform() const { return getNodeToWorldTransform().toAffine(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // The AR variants measure from the anchor instead of the node's origin, so a world point lying
    // on the anchor gives (0, 0).
    return convertToNodeSpace(worldPoint) - anchorPointInPoints_;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + anchorPointInPoints_);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2();
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2();
}

void Node::setAdditionalTransform(const Mat4& transform) {
    additionalTransform_ = transform;
    // Passing the identity switches the extra multiplication off again.
    useAdditionalTransform_ = !(transform == Mat4::IDENTITY);
    markTransformDirty();
}

Mat4 Node::transform(const Mat4& parentTransform) const { return parentTransform * getNodeToParentTransform(); }

// ---- drawing ----

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // An invisible node returns before its children are reached, so its whole subtree is left out.
    if (!visible_) {
        // Parents may move while this node is hidden: report a changed transform when it shows again.
        transformUpdated_ = true;
        return;
    }
    // The parent's flags are passed on to the children, so a moved node also marks its descendants
    // as moved in world space.
    uint32_t flags = parentFlags;
    if (transformUpdated_) flags |= kFlagTransformDirty;
    if (contentSizeDirty_) flags |= kFlagContentSizeDirty;
    // Cleared before drawing, so a change made by drawing code sets the flags again and is
    // reported on the next visit.
    transformUpdated_ = false;
    contentSizeDirty_ = false;
    const Mat4 model = transform(parentTransform);

    if (children_.empty()) {
        draw(renderer, model, flags);
        return;
    }
    // The two loops below rely on this order: children with negative z are drawn first, then the
    // node itself, then the rest. With z values -1, 0 and 2 the node comes right after the first
    // child.
    sortAllChildren();
    // Drawing code may add or remove children; walk a retained copy and skip the ones taken away.
    Vector<Node*> snapshot(children_);
    std::size_t i = 0;
    const std::size_t count = snapshot.size();
    for (; i < count; ++i) {
        Node* child = snapshot[i];
        if (child->localZOrder_ >= 0) break;
        if (child->parent_ == this) child->visit(renderer, model, flags);
    }
    draw(renderer, model, flags);
    for (; i < count; ++i) {
        Node* child = snapshot[i];
        if (child->parent_ == this) child->visit(renderer, model, flags);
    }
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

void Node::setGLProgramState(GLProgramState* state) { programState_ = state; }

// Wraps the program in a state of its own, which replaces any state set before.
void Node::setGLProgram(GLProgram* program) { programState_ = GLProgramState::create(program); }

GLProgram* Node::getGLProgram() const { return programState_ ? programState_->getGLProgram() : nullptr; }

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) {
        ENGINE_ASSERT(false, "Node::runAction: action is null");
        return nullptr;
    }
    // On a node that is off stage the action is added paused, and onEnter() resumes it.
    getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- scheduling ----

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback holds a bare this. That works because cleanup() and the destructor both remove
    // every entry for this target.
    getScheduler()->scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    // An interval of 0 makes the scheduler call back once per update.
    schedule(callback, 0.0f, kRepeatForever, 0.0f, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat of 0 means no call beyond the first, after which the scheduler retires the entry.
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::pause() {
    // Applies to this node alone, not its children, and leaves running_ set. A later onEnter()
    // resumes the timers and actions as well.
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

// ---- components ----

bool Node::addComponent(Component* component) {
    if (!component) {
        ENGINE_ASSERT(false, "Node::addComponent: component is null");
        return false;
    }
    // Components are keyed by name, so a second one with the same name is refused and the first
    // stays.
    if (components_.contains(component->getName())) {
        ENGINE_LOG_WARN("Node", "addComponent: the name '%s' is taken", component->getName().c_str());
        return false;
    }
    components_.insert(component->getName(), component);
    // The owner is set before onAdd(), so that hook can already use it. On a running node
    // onEnter() must follow here, because the node's own onEnter() has already passed.
    component->setOwner(this);
    component->onAdd();
    if (running_) component->onEnter();
    return true;
}

Component* Node::getComponent(const std::string& name) const { return components_.at(name); }

bool Node::removeComponent(const std::string& name) {
    // Holds the component through its hooks and the erase, which may drop the last reference. An
    // unknown name ends in the test below.
    RefPtr<Component> component(components_.at(name));
    if (!component) return false;
    // Undoes addComponent() in reverse: leave the stage, run onRemove() with the owner still set,
    // and only then clear the owner.
    if (running_) component->onExit();
    component->onRemove();
    component->setOwner(nullptr);
    components_.erase(name);
    return true;
}

void Node::removeAllComponents() {
    if (components_.empty()) return;
    for (const std::string& key : components_.keys()) removeComponent(key);
}

// ---- engine services ----

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

} // namespace engine
