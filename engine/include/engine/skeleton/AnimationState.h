#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine {

class Skeleton;
class SkeletonData;

enum class SkeletonEventType { Start, End, Complete };

/// Plays a skeleton's animations on numbered tracks; higher tracks are applied over lower ones.
///
/// `setAnimation` replaces what a track plays (and its queue) at once; `addAnimation` queues an animation to
/// start when the entry before it has played its length plus `delay` seconds (a looping entry ends after
/// its first play then); on an empty track it starts after `delay`. An animation that does not loop holds
/// its last pose. When an entry starts, the bones go back to their setup pose before the tracks apply.
/// Events are delivered at the end of `update`, so a listener may set animations.
class AnimationState : public Ref {
public:
    /// (track, what happened, the entry, completed plays so far)
    using Listener = std::function<void(int, SkeletonEventType, TrackEntry*, int)>;

    /// Null when `data` is null.
    static AnimationState* create(SkeletonData* data);

    /// Null, and one log line naming the file the first time for each name, when there is no animation
    /// `name`; the track keeps what it played.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay);
    /// The entry playing on the track (also while its start delay runs), or null.
    TrackEntry* getCurrent(int trackIndex) const;
    void clearTrack(int trackIndex);
    void clearTracks();

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }
    void setListener(Listener listener) { listener_ = std::move(listener); }

    /// Advances every track by `dt` seconds (times the time scales), switching to queued entries.
    void update(float dt);
    /// Poses `skeleton` from every track; the world transforms are left to the caller.
    void apply(Skeleton& skeleton);

private:
    struct PendingEvent {
        int track;
        SkeletonEventType type;
        RefPtr<TrackEntry> entry;
        int loops;
    };

    AnimationState() = default;
    const SkeletonClip* findAnimation(const std::string& name);
    void setCurrent(int trackIndex, TrackEntry* entry);
    void dispatch();

    RefPtr<SkeletonData> data_;
    std::vector<RefPtr<TrackEntry>> tracks_;
    std::set<std::string> missingLogged_;
    float timeScale_ = 1.0f;
    bool resetBones_ = false;
    Listener listener_;
    std::vector<PendingEvent> pending_;
};

} // namespace engine
