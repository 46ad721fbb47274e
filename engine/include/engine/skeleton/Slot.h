#pragma once

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/skeleton/Attachment.h"

namespace engine {

class SkeletonBone;
struct SlotData;

/// The four corners of a slot's region attachment where it was last drawn, in the coordinates of the
/// skeleton node's parent.
struct SlotCorners {
    Vec2 bl, tl, tr, br;
    /// False until a region attachment of the slot has been drawn.
    bool recorded = false;
};

/// A place in the draw order that shows one attachment on one bone. Its colour multiplies the attachment's
/// (alpha 0 hides it while keeping the attachment).
class Slot {
public:
    Slot(const SlotData& data, SkeletonBone& bone);

    const SlotData& getData() const { return data_; }
    SkeletonBone& getBone() const { return bone_; }
    /// The slot's index in the file (its setup draw order).
    int getIndex() const;

    Color4F color = Color4F::WHITE;
    /// Draws the attachment's picture upside down (for pictures from render textures, stored bottom-up).
    bool flipY = false;
    SlotCorners corners;

    Attachment* getAttachment() const { return attachment_.get(); }
    /// Null shows nothing.
    void setAttachment(Attachment* attachment) { attachment_ = attachment; }
    /// Colour and attachment as the file's setup gives them; `setupAttachment` is the skeleton's lookup of
    /// the setup attachment.
    void setToSetupPose(Attachment* setupAttachment);

private:
    const SlotData& data_;
    SkeletonBone& bone_;
    RefPtr<Attachment> attachment_;
};

} // namespace engine
