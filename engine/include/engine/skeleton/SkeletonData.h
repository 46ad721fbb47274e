#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonBoneData.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/SkeletonSkin.h"
#include "engine/skeleton/SlotData.h"

namespace engine {

/// The contents of a skeleton file (.json, see docs/formats.md): bones, slots, skins with their
/// attachments bound to the regions of one atlas, and animations. It keeps that atlas alive.
class SkeletonData : public Ref {
public:
    /// Reads `file`, binding attachments to `atlas`; positions and sizes are multiplied by `scale`. Null
    /// with one log line naming the file when it is missing or not a valid skeleton file.
    static SkeletonData* createFromFile(const std::string& file, Atlas* atlas, float scale = 1.0f);
    /// As above from text; `file` names it in log lines.
    static SkeletonData* createFromText(const std::string& text, const std::string& file, Atlas* atlas,
                                        float scale = 1.0f);
    ~SkeletonData() override;

    const std::string& getFile() const { return file_; }
    Atlas* getAtlas() const { return atlas_.get(); }
    const std::vector<SkeletonBoneData>& getBones() const { return bones_; }
    const std::vector<SlotData>& getSlots() const { return slots_; }
    const Vector<SkeletonSkin*>& getSkins() const { return skins_; }
    /// The skin named "default", or null.
    SkeletonSkin* getDefaultSkin() const { return defaultSkin_; }
    std::size_t getAnimationCount() const { return animations_.size(); }
    const SkeletonClip* getAnimation(std::size_t index) const { return animations_[index].get(); }

    const SkeletonBoneData* findBone(const std::string& name) const;
    int findBoneIndex(const std::string& name) const;
    const SlotData* findSlot(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    SkeletonSkin* findSkin(const std::string& name) const;
    const SkeletonClip* findAnimation(const std::string& name) const;

private:
    SkeletonData() = default;
    friend class SkeletonJsonReader;

    std::string file_;
    RefPtr<Atlas> atlas_;
    std::vector<SkeletonBoneData> bones_;
    std::vector<SlotData> slots_;
    Vector<SkeletonSkin*> skins_;
    SkeletonSkin* defaultSkin_ = nullptr;
    std::vector<std::unique_ptr<SkeletonClip>> animations_;
};

} // namespace engine
