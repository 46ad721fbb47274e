#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace engine {

class SkeletonClip;

/// One animation playing (or queued) on a track of an AnimationState.
class TrackEntry : public Ref {
public:
    TrackEntry(int trackIndex, const SkeletonClip* animation, bool loop, float delay);

    int getTrackIndex() const { return trackIndex_; }
    const SkeletonClip* getAnimation() const { return animation_; }
    bool getLoop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    /// Seconds played; negative while a delay on an empty track runs.
    float getTime() const { return time_; }
    void setTime(float time) { time_ = time; }
    /// Queued entries: seconds after the previous entry's first play ends. Empty track: seconds before start.
    float getDelay() const { return delay_; }
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    /// The entry queued after this one, or null.
    TrackEntry* getNext() const { return next_.get(); }

private:
    friend class AnimationState;

    int trackIndex_;
    const SkeletonClip* animation_;
    bool loop_;
    float delay_;
    float time_ = 0.0f;
    float lastTime_ = -1.0f;
    float timeScale_ = 1.0f;
    bool started_ = false;
    int completions_ = 0;
    RefPtr<TrackEntry> next_;
};

} // namespace engine
