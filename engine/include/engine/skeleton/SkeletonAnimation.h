#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"

namespace engine {

class Atlas;
class Attachment;
class Skeleton;
class SkeletonBone;
class Slot;
struct SlotCorners;

/// A node that shows and animates a skeleton.
///
/// Each instance reads its own skeleton data and atlas, so changing a slot, a region or a page of one never
/// shows in another made from the same files. Slots draw in draw order, each with the texture that its
/// attachment's region page holds at that moment, premultiplied (or added, for additive slots). The node's
/// own origin is the skeleton's origin; its content size stays zero and its bounding box is that of the
/// attachments shown. Every region attachment drawn records its corners in the parent's coordinates.
class SkeletonAnimation : public Node {
public:
    /// Null with one log line naming the file when the data or the atlas cannot be read.
    static SkeletonAnimation* create(const std::string& jsonFile, const std::string& atlasFile,
                                     float scale = 1.0f);
    bool initWithFiles(const std::string& jsonFile, const std::string& atlasFile, float scale);

    Skeleton* getSkeleton() const { return skeleton_.get(); }
    AnimationState* getState() const { return state_.get(); }
    Atlas* getAtlas() const;

    // ---- playback (see AnimationState) ----
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    void setTimeScale(float scale);
    float getTimeScale() const;
    void setStartListener(std::function<void(int track)> listener) { startListener_ = std::move(listener); }
    void setEndListener(std::function<void(int track)> listener) { endListener_ = std::move(listener); }
    void setCompleteListener(std::function<void(int track, int loopCount)> listener) {
        completeListener_ = std::move(listener);
    }

    // ---- pose ----
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    SkeletonBone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    bool setSkin(const std::string& name);
    Attachment* getAttachment(const std::string& slotName, const std::string& attachmentName) const;
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    /// The corners recorded when the slot's region attachment was last drawn; null for an unknown slot.
    const SlotCorners* getSlotCorners(const std::string& slotName) const;

    /// The attachments shown, in the parent's coordinates.
    Rect getBoundingBox() const override;

    /// Advances the animation and poses the skeleton; called every frame while on stage.
    void update(float dt) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    void onEnter() override;

protected:
    SkeletonAnimation() = default;
    ~SkeletonAnimation() override;

private:
    void onStateEvent(int track, SkeletonEventType type, int loops);

    RefPtr<Skeleton> skeleton_;
    RefPtr<AnimationState> state_;
    std::function<void(int)> startListener_;
    std::function<void(int)> endListener_;
    std::function<void(int, int)> completeListener_;
    std::vector<Vertex> vertices_;
    std::vector<float> world_;
};

} // namespace engine
