#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

/// Repeat count meaning "until unscheduled".
constexpr unsigned int kRepeatForever = UINT_MAX - 1;
/// Priority of the engine's own per-frame work (the action manager); runs before everything else.
constexpr int kPrioritySystem = INT_MIN;

using SchedulerCallback = std::function<void(float)>;

/// Runs per-frame updates (by priority, lower first; equal priorities in order of scheduling) and keyed
/// timer entries per target. A target is any object address; an entry is identified by (target, key), and
/// scheduling the same pair again updates the entry instead of adding one. Entries may be scheduled or
/// unscheduled from inside callbacks, including the running one. Owners unschedule their entries before
/// they go (nodes do so in cleanup and in their destructor).
class Scheduler : public Ref {
public:
    Scheduler();
    ~Scheduler() override;

    /// Advances time by `dt` seconds (scaled by the time scale): updates first, then timers.
    void update(float dt);

    /// Calls `callback` every `interval` seconds (0: every frame) `repeat` more times after the first call
    /// (kRepeatForever: no end), the first call `delay` seconds after now (delay 0: after `interval`).
    void schedule(const SchedulerCallback& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    /// Repeats without end.
    void schedule(const SchedulerCallback& callback, void* target, float interval, bool paused,
                  const std::string& key);
    /// Calls once after `delay` seconds.
    void scheduleOnce(const SchedulerCallback& callback, void* target, float delay, const std::string& key);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    /// Calls `callback(dt)` every frame for `target` at `priority`. Scheduling again replaces the callback
    /// and priority.
    void scheduleUpdate(void* target, int priority, bool paused, const SchedulerCallback& callback);
    void unscheduleUpdate(void* target);

    /// Removes every timer and the update of `target`.
    void unscheduleAllForTarget(void* target);
    /// Removes everything except the system-priority updates.
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    float timeScale_ = 1.0f;
};

} // namespace engine
