#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/AffineTransform.h"
#include "engine/core/Color.h"
#include "engine/core/Map.h"
#include "engine/core/Mat4.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"

namespace engine {

class Action;
class ActionManager;
class Component;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class Renderer;
class Scene;
class Scheduler;
class Touch;

/// Flags handed down the tree while visiting.
enum NodeVisitFlags : uint32_t { kFlagTransformDirty = 1u << 0, kFlagContentSizeDirty = 1u << 1 };

/// The base of everything in the scene graph: a transform, children ordered by local z and arrival,
/// colour and opacity with optional cascade, actions and scheduled callbacks, and components.
///
/// Coordinates are points with y up. Rotation is clockwise in degrees. A child removed with cleanup has its
/// actions and scheduled entries stopped. Removing or adding children while the tree is being walked is safe:
/// walks iterate over a retained snapshot.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    /// An empty node, autoreleased.
    static Node* create();
    virtual bool init();

    // ---- identity ----
    virtual void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    virtual void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    /// A reference-counted object the node retains for its owner.
    void setUserObject(Ref* object) { userObject_ = object; }
    Ref* getUserObject() const { return userObject_.get(); }

    // ---- ordering ----
    /// Order among siblings; equal values keep the order of arrival.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    /// Order across the whole frame: higher draws later, whatever the tree (0 keeps tree order).
    virtual void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }
    unsigned int getOrderOfArrival() const { return orderOfArrival_; }

    // ---- geometry ----
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    /// Anchor in fractions of the content size; the point of the node that sits at its position.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    const Vec2& getAnchorPointInPoints() const { return anchorPointInPoints_; }
    /// When set, the node's origin (not its anchor) sits at its position; rotation and scale still pivot on
    /// the anchor. Layers and scenes set it by default.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    /// The x scale; meaningful when both scales are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// Clockwise rotation in degrees.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // ---- colour ----
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    /// When on, the node's opacity (colour) multiplies into its children's displayed values.
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacityEnabled_; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColorEnabled_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }

    // ---- tree ----
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getParent() const { return parent_; }
    /// The first child with `tag`, or null.
    virtual Node* getChildByTag(int tag) const;
    /// The first direct child named `name`, or null.
    virtual Node* getChildByName(const std::string& name) const;
    /// The first node named `name` anywhere below this one, depth-first in child order, or null.
    Node* findNodeByName(const std::string& name) const;
    const Vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    /// Sorts children by local z, then arrival; done lazily before drawing and hit tests.
    virtual void sortAllChildren();
    /// The scene this node is in, or null.
    Scene* getScene() const;
    /// True between entering and leaving the stage.
    bool isRunning() const { return running_; }

    // ---- stage hooks (derived classes call the base first when entering and last when leaving) ----
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops actions and scheduled entries of this node and its children.
    virtual void cleanup();

    // ---- transforms ----
    /// The node's box in its parent's coordinates.
    virtual Rect getBoundingBox() const;
    virtual const Mat4& getNodeToParentTransform() const;
    AffineTransform getNodeToParentAffineTransform() const;
    Mat4 getParentToNodeTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    AffineTransform getNodeToWorldAffineTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// As above, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    /// An extra transform in the node's own space: node-to-parent becomes own * extra (identity removes it).
    void setAdditionalTransform(const Mat4& transform);

    // ---- drawing ----
    /// Draws negative-z children, then this node, then the rest; skipped when invisible.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    /// Queues this node's own drawing; the transform is node to world. Plain nodes draw nothing.
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return programState_.get(); }
    /// Gives the node a fresh program state for `program`.
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const;

    // ---- actions ----
    /// Runs `action` on this node until it finishes; the action manager keeps a reference to it.
    virtual Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // ---- scheduling ----
    /// Calls `update(dt)` every frame at priority 0 (lower priorities run first).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Repeats `callback` every `interval` seconds (0: every frame) `repeat` more times after the first
    /// (kRepeatForever: no end), starting after `delay`. Scheduling a key again updates that entry.
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    /// Pauses (resumes) this node's actions, scheduled entries and event listeners.
    virtual void pause();
    virtual void resume();

    // ---- components ----
    /// Adds a component under its name; false when that name is taken.
    bool addComponent(Component* component);
    Component* getComponent(const std::string& name) const;
    bool removeComponent(const std::string& name);
    void removeAllComponents();

    // ---- engine services ----
    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    /// Number of nodes alive in the process (for leak checks in tests).
    static long liveNodeCount();

protected:
    Node();
    ~Node() override;

    /// Called when this node's transform must be recomputed.
    void markTransformDirty();
    /// The transform for drawing this node under `parentTransform`.
    Mat4 transform(const Mat4& parentTransform) const;
    virtual void updateCascadeOpacity();
    virtual void updateCascadeColor();
    /// Hook for derived classes when the content size changes.
    virtual void onContentSizeChanged() {}

    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, long index, bool cleanup);

    std::string name_;
    int tag_ = INVALID_TAG;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;

    int localZOrder_ = 0;
    float globalZOrder_ = 0.0f;
    unsigned int orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    Vec2 anchorPointInPoints_;
    Size contentSize_;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    float skewX_ = 0.0f, skewY_ = 0.0f;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;

    mutable Mat4 transform_;
    mutable bool transformDirty_ = true;
    Mat4 additionalTransform_;
    bool useAdditionalTransform_ = false;

    uint8_t realOpacity_ = 255, displayedOpacity_ = 255;
    Color3B realColor_ = Color3B::WHITE, displayedColor_ = Color3B::WHITE;
    bool cascadeOpacityEnabled_ = false, cascadeColorEnabled_ = false;

    Node* parent_ = nullptr;
    Vector<Node*> children_;
    bool reorderChildDirty_ = false;
    bool running_ = false;
    // Set once the enter transition has finished; children added afterwards get that hook on entering.
    bool transitionFinished_ = false;
    // Reported to children through the visit flags, then cleared by the visit.
    bool transformUpdated_ = true;
    bool contentSizeDirty_ = true;

    RefPtr<GLProgramState> programState_;
    Map<std::string, Component*> components_;
};

} // namespace engine
