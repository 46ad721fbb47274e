#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Skeleton;
class Timeline;

/// A named animation of a skeleton: timelines of bone rotation, translation and scale and of slot
/// attachment and colour.
class SkeletonClip {
public:
    SkeletonClip(std::string name, float duration, std::vector<std::unique_ptr<Timeline>> timelines);
    ~SkeletonClip();
    SkeletonClip(const SkeletonClip&) = delete;
    SkeletonClip& operator=(const SkeletonClip&) = delete;

    const std::string& getName() const { return name_; }
    /// In seconds: the time of the last key.
    float getDuration() const { return duration_; }
    std::size_t getTimelineCount() const { return timelines_.size(); }

    /// Poses `skeleton` at `time` (wrapped into the duration when looping). Keyed bones and colours are set
    /// from their setup values; attachment keys act when the time passes them since `lastTime` (a negative
    /// `lastTime` applies the key in force at `time`).
    void apply(Skeleton& skeleton, float lastTime, float time, bool loop) const;

private:
    std::string name_;
    float duration_;
    std::vector<std::unique_ptr<Timeline>> timelines_;
};

} // namespace engine
