/*
 * Places a paint canvas inside an armature by matrix instead of through a scene-graph parent, and
 * maps world points into armature space before painting. The skin data gives a placement inside
 * the bone; that placement is combined with the bone's transform whenever the skin data changes or
 * a bone transform is applied. The combined matrix then stands in for the node's own parent
 * transform, so point conversion and drawing agree. A bone has to be set before the skin data can
 * place anything.
 */
#include "scribble/ScribbleArmatureNode.h"

#include <cmath>

#include "engine/armature/Bone.h"
#include "engine/core/Assert.h"
#include "engine/scene/EventListener.h"

using namespace engine;

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr const char* kNoBone = "bone can not be null";

} // namespace

ScribbleArmatureNode* ScribbleArmatureNode::create(const Size& size) {
    auto* node = new ScribbleArmatureNode();
    return autoreleasedOrNull(node, node->init(size));
}

bool ScribbleArmatureNode::init(const Size& size) {
    if (!ScribbleTouchNode::init(size)) return false;
    // Tools paint several canvases and the model at once: a touch goes on to whoever else listens.
    touchListener_->setSwallowTouches(false);
    return true;
}

// With tx 100 and a 2, x 300 maps to (300 - 100) / 2 = 100. There is no zero check here: the paint
// methods test canMap() first, and other callers have to do the same.
Vec2 ScribbleArmatureNode::positionInArmature(const Vec2& point) const {
    return Vec2((point.x - armatureTransform_.tx) / armatureTransform_.a,
                (point.y - armatureTransform_.ty) / armatureTransform_.d);
}

std::vector<Vec2> ScribbleArmatureNode::inArmature(const std::vector<Vec2>& points) const {
    std::vector<Vec2> mapped;
    mapped.reserve(points.size());
    for (const Vec2& point : points) mapped.push_back(positionInArmature(point));
    return mapped;
}

void ScribbleArmatureNode::paint(const Vec2& point) {
    if (canMap()) ScribbleNode::paint(positionInArmature(point));
}

void ScribbleArmatureNode::paint(const Vec2& a, const Vec2& b) {
    if (canMap()) ScribbleNode::paint(positionInArmature(a), positionInArmature(b));
}

void ScribbleArmatureNode::paint(const std::vector<Vec2>& points) {
    if (canMap()) ScribbleNode::paint(inArmature(points));
}

void ScribbleArmatureNode::setBone(Bone* bone) {
    if (!bone) {
        ENGINE_ASSERT(false, kNoBone);
        return;
    }
    bone_ = bone;
}

void ScribbleArmatureNode::setSkinData(const TransformData& data) {
    skinData_ = data;
    setScaleX(data.scaleX);
    setScaleY(data.scaleY);
    setPosition(data.x, data.y);
    // The placement a skin of this data would have, so the canvas lies where the bone's picture would.
    skinTransform_ = data.toMat4();
    // The skin placement is already stored at this point, so if no bone is set yet, a later update
    // still uses it.
    updateArmatureTransform();
}

void ScribbleArmatureNode::updateArmatureTransform() {
    if (!bone_) {
        ENGINE_ASSERT(false, kNoBone);
        return;
    }
    // The right-hand matrix acts first: a canvas point goes through the skin placement into the
    // bone, then through the bone into the armature. Swapping the factors would apply the skin
    // offset in armature axes.
    inArmature_ = bone_->getNodeToArmatureTransform() * skinTransform_;
    placedByBone_ = true;
    markTransformDirty();
    syncPlacement();
}

void ScribbleArmatureNode::applyBoneTransform(Bone*, const Mat4&) { updateArmatureTransform(); }

const Mat4& ScribbleArmatureNode::getNodeToParentTransform() const {
    // Once the flag is set, position, scale and rotation set on the node no longer move the
    // canvas.
    return placedByBone_ ? inArmature_ : Node::getNodeToParentTransform();
}

void ScribbleArmatureNode::syncPlacement() {
    const float* m = inArmature_.m;
    position_ = Vec2(m[12], m[13]);
    // With m[0] at zero the quotient is undefined, so the rotation keeps its last value.
    if (m[0] != 0.0f) rotation_ = std::atan(m[1] / m[0]) * kRadiansToDegrees;
}

void ScribbleArmatureNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    ScribbleTouchNode::visit(renderer, parentTransform, parentFlags);
    if (isVisible() && placedByBone_) syncPlacement();
}
