#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/skeleton/SkeletonBone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

namespace engine {

class Attachment;
class SkeletonSkin;

/// A running pose of a skeleton: its bones, slots in draw order and the current skin.
class Skeleton : public Ref {
public:
    /// Null when `data` is null. The skeleton starts in the setup pose with the default skin.
    static Skeleton* create(SkeletonData* data);

    SkeletonData* getData() const { return data_.get(); }
    const std::vector<std::unique_ptr<SkeletonBone>>& getBones() const { return bones_; }
    const std::vector<std::unique_ptr<Slot>>& getSlots() const { return slots_; }
    /// Slots back to front.
    const std::vector<Slot*>& getDrawOrder() const { return drawOrder_; }
    SkeletonBone* getRootBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }

    /// Multiplies every slot's colour.
    Color4F color = Color4F::WHITE;
    /// The root bone's parent position in skeleton space.
    float x = 0.0f;
    float y = 0.0f;

    void updateWorldTransform();
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    SkeletonBone* findBone(const std::string& name) const;
    int findBoneIndex(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;

    SkeletonSkin* getSkin() const { return skin_; }
    /// Switches to the skin `name`; false (nothing changes) when there is none.
    bool setSkin(const std::string& name);
    /// Null goes back to the default skin only. Slots showing an attachment of the old skin take the new
    /// skin's attachment of the same name when it has one.
    void setSkin(SkeletonSkin* skin);
    /// The attachment `name` for a slot: from the current skin, else the default skin; null when neither has
    /// it.
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    Attachment* getAttachment(const std::string& slotName, const std::string& name) const;
    /// Shows attachment `name` in the slot (an empty name shows none); false, nothing changed, when the slot
    /// or the attachment does not exist.
    bool setAttachment(const std::string& slotName, const std::string& name);

    /// The box of every attachment shown (regions and meshes), in skeleton space; empty when none shows.
    Rect getBounds() const;

private:
    Skeleton() = default;

    RefPtr<SkeletonData> data_;
    std::vector<std::unique_ptr<SkeletonBone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<Slot*> drawOrder_;
    SkeletonSkin* skin_ = nullptr;
};

} // namespace engine
