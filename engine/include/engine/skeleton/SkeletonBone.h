#pragma once

#include "engine/core/Vec2.h"

namespace engine {

struct SkeletonBoneData;

/// A bone of a running skeleton: its local pose (set by animations or the game) and its world transform
/// in skeleton space, from `updateWorldTransform`: a point (px, py) of the bone maps to
/// (a*px + b*py + worldX, c*px + d*py + worldY).
class SkeletonBone {
public:
    SkeletonBone(const SkeletonBoneData& data, SkeletonBone* parent);

    const SkeletonBoneData& getData() const { return data_; }
    SkeletonBone* getParent() const { return parent_; }

    float x = 0.0f;
    float y = 0.0f;
    /// Counter-clockwise degrees.
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float worldX = 0.0f, worldY = 0.0f;

    void setToSetupPose();
    /// From the local pose and the parent's world transform (the parent must be up to date); the root's
    /// parent is the skeleton's position.
    void updateWorldTransform(float skeletonX, float skeletonY);
    Vec2 localToWorld(const Vec2& local) const {
        return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY};
    }
    /// The bone's rotation in skeleton space, counter-clockwise degrees.
    float getWorldRotation() const;

private:
    const SkeletonBoneData& data_;
    SkeletonBone* parent_;
};

} // namespace engine
