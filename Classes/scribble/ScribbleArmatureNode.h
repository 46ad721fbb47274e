#pragma once

#include "engine/armature/BoneDisplayTarget.h"
#include "engine/armature/TransformData.h"
#include "engine/core/AffineTransform.h"
#include "engine/core/Mat4.h"
#include "scribble/ScribbleTouchNode.h"

namespace engine {
class Bone;
}

/// A touch canvas shown as the display of one armature bone. The armature draws it without a scene-graph
/// parent, so its own transform places it inside the armature: the bone's transform after the skin
/// placement given with `setSkinData`. World points are brought into the armature by the stored armature
/// transform (translation removed, divided by its x and y scale; rotation and skew are not used), then into
/// the canvas picture through the node's own transform. Its listener does not swallow touches.
class ScribbleArmatureNode : public ScribbleTouchNode, public engine::BoneDisplayTarget {
public:
    static ScribbleArmatureNode* create(const engine::Size& size);
    using ScribbleTouchNode::init;
    bool init(const engine::Size& size) override;

    /// The armature's node-to-world transform; the identity until set. While its a or d is 0 nothing is
    /// painted.
    void setArmatureTransform(const engine::AffineTransform& transform) { armatureTransform_ = transform; }
    const engine::AffineTransform& getArmatureTransform() const { return armatureTransform_; }
    /// ((x - tx) / a, (y - ty) / d) with the stored transform.
    engine::Vec2 positionInArmature(const engine::Vec2& point) const;

    using ScribbleTouchNode::paint;
    void paint(const engine::Vec2& point) override;
    void paint(const engine::Vec2& a, const engine::Vec2& b) override;
    void paint(const std::vector<engine::Vec2>& points) override;

    /// The bone that shows this canvas (not owned). Null is reported and keeps the bone set before.
    virtual void setBone(engine::Bone* bone);
    virtual engine::Bone* getBone() const { return bone_; }
    /// The canvas's place inside the bone (position, skews in radians, scales), as a skin's; the bone's own
    /// picture placement is not taken by `setBone`.
    virtual void setSkinData(const engine::TransformData& data);
    virtual const engine::TransformData& getSkinData() const { return skinData_; }
    /// Places the canvas in the armature: the bone's transform after the skin placement. Without a bone it
    /// reports "bone can not be null" and leaves the transform as it was.
    void updateArmatureTransform();

    /// Called by the armature every frame before drawing; the handed transform is the bone's, recomputed.
    void applyBoneTransform(engine::Bone* bone, const engine::Mat4& boneToArmature) override;
    /// Relative to the armature once a bone has placed the canvas; the node's own values before that.
    const engine::Mat4& getNodeToParentTransform() const override;
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    ScribbleArmatureNode() = default;

private:
    bool canMap() const { return armatureTransform_.a != 0.0f && armatureTransform_.d != 0.0f; }
    std::vector<engine::Vec2> inArmature(const std::vector<engine::Vec2>& points) const;
    /// Mirrors the placement into the node's position and rotation, for those who read them.
    void syncPlacement();

    engine::AffineTransform armatureTransform_;
    engine::TransformData skinData_;
    engine::Bone* bone_ = nullptr;
    engine::Mat4 skinTransform_;
    engine::Mat4 inArmature_;
    bool placedByBone_ = false;
};
