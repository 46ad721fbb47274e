/*
 * Gives a bone its pose and its list of displays, of which at most one is shown. A pose combines
 * the setup from the file, the offset set by the animation and the node's own adjustments. Changes
 * only mark the armature's transforms dirty; getters that need a matrix have the armature update
 * them first. Displays get enter and exit calls from the bone itself, so code that changes the
 * shown index must keep those calls paired.
 */
#include "engine/armature/Bone.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/BoneData.h"
#include "engine/armature/Skin.h"
#include "engine/draw/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// A display of the file: a sprite frame by that name, else the picture beside the armature file, else the
// picture through the search paths (the texture cache logs a missing one).
Node* makeDisplay(const DisplayData& data, const ArmatureData* armature) {
    // An empty display is a plain node, so it takes an index and can be chosen by name but draws
    // nothing.
    if (data.type == DisplayData::Type::Empty) {
        Node* node = Node::create();
        node->setName(data.name);
        return node;
    }
    Skin* skin = nullptr;
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    if (frames->hasSpriteFrame(data.name)) {
        skin = Skin::createWithSpriteFrame(frames->getSpriteFrameByName(data.name));
    } else {
        std::string file = data.name;
        if (armature && !armature->getFolder().empty()) {
            std::string beside = armature->getFolder() + data.name;
            if (FileUtils::getInstance()->isFileExist(beside)) file = beside;
        }
        skin = Skin::create(file);
    }
    // A missing picture still takes its place in the list, so display indexes keep their meaning.
    if (!skin) skin = Skin::create();
    // changeDisplayWithName() compares against this name.
    skin->setName(data.name);
    skin->setSkinData(data.skin);
    return skin;
}

} // namespace

// A skin can outlive the bone if something else holds it, so its back pointer is cleared. The
// comparison with this spares a skin that has since been given to another bone.
Bone::~Bone() {
    for (Node* display : displays_) {
        if (auto* skin = dynamic_cast<Skin*>(display); skin && skin->getBone() == this)
            skin->setBone(nullptr);
    }
}

// Call it after the list has changed: a node still listed at another index keeps its link to the
// bone.
void Bone::forgetDisplay(Node* display) {
    // The game may keep a skin after it leaves this bone; it must not reach back into it.
    if (displays_.contains(display)) return;
    if (auto* skin = dynamic_cast<Skin*>(display); skin && skin->getBone() == this) skin->setBone(nullptr);
}

void Bone::attach(Armature* armature, const BoneData* data) {
    armature_ = armature;
    data_ = data;
    setName(data->name);
    zOrder_ = data->zOrder;
    for (const DisplayData& display : data->displays)
        addDisplay(makeDisplay(display, armature->getArmatureData()), -1);
    // Must follow the loop, because an index beyond the list as it stands would become -1. Passing
    // false leaves later changes open to movements.
    changeDisplayWithIndex(data->displayIndex, false);
}

void Bone::setParentBone(Bone* parent) {
    parentBone_ = parent;
    if (parent) parent->childBones_.push_back(this);
}

void Bone::markDirty() {
    if (armature_) armature_->markTransformsDirty();
}

// ---- pose ----

void Bone::setTweenData(const TransformData& tween) {
    tween_ = tween;
    markDirty();
}

void Bone::setTweenOpacity(uint8_t opacity) {
    tweenOpacity_ = opacity;
}

TransformData Bone::getCurrentPose() const {
    TransformData pose = data_ ? data_->setup : TransformData();
    // Node rotation is in degrees and skew in radians. Adding the same angle to both skews is a
    // plain rotation: 90 degrees adds about 1.571 to each.
    const float turn = rotation_ * kDegreesToRadians;
    // Offsets add up and scales multiply: setup x 10, tween 5 and position 2 give 17, while scales
    // 2, 0.5 and 1.5 give 1.5.
    pose.x += tween_.x + position_.x;
    pose.y += tween_.y + position_.y;
    pose.skewX += tween_.skewX + turn;
    pose.skewY += tween_.skewY + turn;
    pose.scaleX *= tween_.scaleX * scaleX_;
    pose.scaleY *= tween_.scaleY * scaleY_;
    return pose;
}

const Mat4& Bone::getNodeToArmatureTransform() const {
    // The stored matrix may be stale after a setter, so it is refreshed before the reference is
    // handed out.
    if (armature_) armature_->updateBoneTransforms();
    return toArmature_;
}

Mat4 Bone::getBoneToWorldTransform() const {
    const Mat4& local = getNodeToArmatureTransform();
    return armature_ ? armature_->getNodeToWorldTransform() * local : local;
}

void Bone::setBoneZOrder(int z) {
    zOrder_ = z;
    markDirty();
}

// ---- displays ----

void Bone::addDisplay(Node* display, int index) {
    if (!display) return;
    // Holds the display until the list has its own reference.
    RefPtr<Node> keep(display);
    if (auto* skin = dynamic_cast<Skin*>(display)) skin->setBone(this);
    applyBlend(display);
    // An index outside the list appends, and appending does not change which display is shown.
    if (index < 0 || index >= static_cast<int>(displays_.size())) {
        displays_.pushBack(display);
    } else {
        // Keeps the old display alive past replace(), since forgetDisplay() still needs it.
        RefPtr<Node> old = displays_[static_cast<std::size_t>(index)];
        if (old.get() == display) return;
        const bool current = index == displayIndex_;
        // The old display leaves before the swap and the new one enters after it, so the two do
        // not run together in this slot.
        if (current) displayLeaving(old.get());
        displays_.replace(static_cast<std::size_t>(index), display);
        forgetDisplay(old.get());
        if (current) displayEntering(display);
    }
    markDirty();
}

void Bone::addDisplay(const DisplayData& data, int index) {
    addDisplay(makeDisplay(data, armature_ ? armature_->getArmatureData() : nullptr), index);
}

void Bone::removeDisplay(int index) {
    if (index < 0 || index >= static_cast<int>(displays_.size())) return;
    RefPtr<Node> old = displays_[static_cast<std::size_t>(index)];
    if (index == displayIndex_) {
        displayLeaving(old.get());
        displayIndex_ = -1;
    } else if (index < displayIndex_) {
        // Keeps the same node shown: with index 2 showing, removing index 0 moves it to index 1.
        --displayIndex_;
    }
    displays_.erase(static_cast<std::size_t>(index));
    forgetDisplay(old.get());
    markDirty();
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    // Stored before the early return, so a call with the index already shown can still lock the
    // display against movements or release it.
    displayForced_ = force;
    if (index < -1 || index >= static_cast<int>(displays_.size())) index = -1;
    if (index == displayIndex_) return;
    // Has to be read before displayIndex_ changes, because the getter looks up the current index.
    Node* old = getDisplayRenderNode();
    displayIndex_ = index;
    if (old) displayLeaving(old);
    if (Node* now = getDisplayRenderNode()) displayEntering(now);
    markDirty();
}

// The first match wins. An unknown name changes nothing, not even the force flag.
void Bone::changeDisplayWithName(const std::string& name, bool force) {
    for (std::size_t i = 0; i < displays_.size(); ++i) {
        if (displays_[i]->getName() == name) {
            changeDisplayWithIndex(static_cast<int>(i), force);
            return;
        }
    }
}

void Bone::changeDisplayFromMovement(int index) {
    // A display forced by the game stays until a later change is made with force false.
    if (displayForced_) return;
    changeDisplayWithIndex(index, false);
}

Node* Bone::getDisplay(int index) const {
    if (index < 0 || index >= static_cast<int>(displays_.size())) return nullptr;
    return displays_[static_cast<std::size_t>(index)];
}

Node* Bone::getDisplayRenderNode() const {
    return getDisplay(displayIndex_);
}

Rect Bone::getDisplayBoundingBox() const {
    Node* display = getDisplayRenderNode();
    if (!display) return Rect();
    // The display's box depends on its transform, which follows the bone, so pending changes are
    // worked in first.
    if (armature_) armature_->updateBoneTransforms();
    return display->getBoundingBox();
}

Mat4 Bone::getDisplayNodeToWorldTransform() const {
    Node* display = getDisplayRenderNode();
    if (!display) return getBoneToWorldTransform();
    if (armature_) armature_->updateBoneTransforms();
    // This transform already leads to armature space, so the bone's own matrix is not multiplied
    // in again.
    const Mat4& local = display->getNodeToParentTransform();
    return armature_ ? armature_->getNodeToWorldTransform() * local : local;
}

void Bone::setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    // Until this is set, displays keep their own blend function; afterwards addDisplay() gives the
    // stored one to new displays as well.
    hasBlend_ = true;
    for (Node* display : displays_) applyBlend(display);
}

void Bone::applyBlend(Node* display) const {
    if (!hasBlend_) return;
    if (auto* sprite = dynamic_cast<Sprite*>(display)) sprite->setBlendFunc(blend_);
}

void Bone::displayEntering(Node* display) {
    // The isRunning() checks here and in displayLeaving() prevent a second onEnter() or onExit()
    // on the same display.
    if (armature_ && armature_->isRunning() && !display->isRunning()) display->onEnter();
}

void Bone::displayLeaving(Node* display) {
    if (display->isRunning()) display->onExit();
}

// ---- node adjustments ----

void Bone::setPosition(const Vec2& position) {
    Node::setPosition(position);
    // getCurrentPose() reads the node's position, rotation and scale, so the setters that alter
    // them must mark the transforms dirty or the bone would keep its old matrix.
    markDirty();
}

void Bone::setRotation(float degrees) {
    Node::setRotation(degrees);
    markDirty();
}

void Bone::setScale(float scale) {
    Node::setScale(scale);
    markDirty();
}

void Bone::setScale(float scaleX, float scaleY) {
    Node::setScale(scaleX, scaleY);
    markDirty();
}

void Bone::setScaleX(float scaleX) {
    Node::setScaleX(scaleX);
    markDirty();
}

void Bone::setScaleY(float scaleY) {
    Node::setScaleY(scaleY);
    markDirty();
}

void Bone::setVisible(bool visible) {
    Node::setVisible(visible);
    markDirty();
}

void Bone::onEnter() {
    Node::onEnter();
    if (Node* display = getDisplayRenderNode()) displayEntering(display);
}

void Bone::onExit() {
    // Mirrors onEnter(): the display leaves before the bone, as it entered after it.
    if (Node* display = getDisplayRenderNode()) displayLeaving(display);
    Node::onExit();
}

void Bone::cleanup() {
    Node::cleanup();
    // Covers hidden displays too, since they may have been shown earlier.
    for (Node* display : displays_) display->cleanup();
}

} // namespace engine
