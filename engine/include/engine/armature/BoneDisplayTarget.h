#pragma once

#include "engine/core/Mat4.h"

namespace engine {

class Bone;

/// A node shown as a bone's display that places itself. Without it, the armature hands a display node the
/// bone's transform as its additional transform (node-to-armature = own * bone); with it, the armature
/// calls `applyBoneTransform` every frame before drawing and the node sets its own transform.
class BoneDisplayTarget {
public:
    virtual ~BoneDisplayTarget() = default;
    /// `boneToArmature`: the bone's current node-to-armature transform.
    virtual void applyBoneTransform(Bone* bone, const Mat4& boneToArmature) = 0;
};

} // namespace engine
