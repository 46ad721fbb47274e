/*
 * Applies a set of timelines to a skeleton for one time step, wrapping the times first when
 * looping.
 */
#include "engine/skeleton/SkeletonClip.h"

#include <cmath>

#include "Timeline.h"

namespace engine {

SkeletonClip::SkeletonClip(std::string name, float duration, std::vector<std::unique_ptr<Timeline>> timelines)
    : name_(std::move(name)), duration_(duration), timelines_(std::move(timelines)) {}

SkeletonClip::~SkeletonClip() = default;

void SkeletonClip::apply(Skeleton& skeleton, float lastTime, float time, bool loop) const {
    if (loop && duration_ > 0.0f) {
        time = std::fmod(time, duration_);
        // A negative lastTime passes through unwrapped. With duration 2, a step from 1.5 to 2.5
        // becomes 1.5 to 0.5, so lastTime can exceed time.
        if (lastTime >= 0.0f) lastTime = std::fmod(lastTime, duration_);
    }
    for (const auto& timeline : timelines_) timeline->apply(skeleton, lastTime, time);
}

} // namespace engine
