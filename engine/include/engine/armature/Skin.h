#pragma once

#include <string>

#include "engine/armature/TransformData.h"
#include "engine/draw/Sprite.h"

namespace engine {

class Bone;

/// A picture shown as a bone's display. Its place inside the bone (the skin data) comes from the armature
/// file, so showing another sprite frame keeps the picture centred where it was, with its scale and
/// rotation; only the picture and its size change.
///
/// Its node-to-parent transform is relative to the armature: own * bone * skin, where own is the node's
/// position, rotation and scale (identity unless the game sets them) and the picture is centred on the
/// skin's position.
class Skin : public Sprite {
public:
    /// An empty skin; shows nothing until it gets a frame.
    static Skin* create();
    /// The picture `file`; null with one log line naming the file when it cannot be loaded.
    static Skin* create(const std::string& file);
    /// Null when the frame is null.
    static Skin* createWithSpriteFrame(SpriteFrame* frame);
    /// The frame `name` of SpriteFrameCache; null with one log line when there is none.
    static Skin* createWithSpriteFrameName(const std::string& name);

    void setSkinData(const TransformData& data);
    const TransformData& getSkinData() const { return skinData_; }
    /// The bone showing this skin; not owned. Set when the skin is added to a bone.
    void setBone(Bone* bone) { bone_ = bone; }
    Bone* getBone() const { return bone_; }

    /// Relative to the armature; the bone's current pose is read at each call.
    const Mat4& getNodeToParentTransform() const override;

protected:
    Skin() = default;

private:
    TransformData skinData_;
    Bone* bone_ = nullptr;
    mutable Mat4 armatureTransform_;
};

} // namespace engine
