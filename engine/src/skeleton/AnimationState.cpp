/*
 * Plays skeleton clips on numbered tracks, each holding a current entry with a chain of queued
 * ones behind it. Update moves the clocks, starts entries, counts completed plays and hands a
 * track over to its next entry; apply then poses the skeleton from the started entries. Start,
 * Complete and End events gather in pending_ and reach the listener only once every track has been
 * stepped, so a listener may change tracks freely.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

TrackEntry::TrackEntry(int trackIndex, const SkeletonClip* animation, bool loop, float delay)
    : trackIndex_(trackIndex), animation_(animation), loop_(loop), delay_(delay) {}

AnimationState* AnimationState::create(SkeletonData* data) {
    if (!data) return nullptr;
    auto* state = new AnimationState();
    state->data_ = data;
    state->autorelease();
    return state;
}

// A missing name is logged once per state: insert reports true only the first time, so asking
// again each frame does not flood the log.
const SkeletonClip* AnimationState::findAnimation(const std::string& name) {
    const SkeletonClip* clip = data_->findAnimation(name);
    if (!clip && missingLogged_.insert(name).second) {
        ENGINE_LOG_WARN("skeleton", "skeleton %s has no animation \"%s\"", data_->getFile().c_str(),
                        name.c_str());
    }
    return clip;
}

// Every change of a track's entry comes through here, so a started entry gets its End event and
// one that never started gets none. The pending event holds a reference, which keeps the old entry
// alive until the listener has heard of it. Entries queued behind the old one are not carried
// over.
void AnimationState::setCurrent(int trackIndex, TrackEntry* entry) {
    if (trackIndex < 0) return;
    if (static_cast<std::size_t>(trackIndex) >= tracks_.size())
        tracks_.resize(static_cast<std::size_t>(trackIndex) + 1);
    RefPtr<TrackEntry>& slot = tracks_[static_cast<std::size_t>(trackIndex)];
    if (slot && slot->started_)
        pending_.push_back({trackIndex, SkeletonEventType::End, slot, slot->completions_});
    slot = entry;
}

TrackEntry* AnimationState::setAnimation(int trackIndex, const std::string& name, bool loop) {
    if (trackIndex < 0) return nullptr;
    const SkeletonClip* clip = findAnimation(name);
    if (!clip) return nullptr;
    auto entry = adoptRef(new TrackEntry(trackIndex, clip, loop, 0.0f));
    setCurrent(trackIndex, entry.get());
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    if (trackIndex < 0) return nullptr;
    const SkeletonClip* clip = findAnimation(name);
    if (!clip) return nullptr;
    auto entry = adoptRef(new TrackEntry(trackIndex, clip, loop, delay));
    TrackEntry* last = getCurrent(trackIndex);
    if (!last) {
        // An empty track has nothing to wait behind, so the delay becomes negative time: with 0.5
        // the entry begins at -0.5 and starts once its clock reaches 0.
        entry->time_ = -std::max(0.0f, delay);
        setCurrent(trackIndex, entry.get());
        return entry.get();
    }
    while (last->next_) last = last->next_.get();
    last->next_ = entry;
    return entry.get();
}

TrackEntry* AnimationState::getCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(trackIndex)].get();
}

void AnimationState::clearTrack(int trackIndex) {
    if (!getCurrent(trackIndex)) return;
    setCurrent(trackIndex, nullptr);
}

void AnimationState::clearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) clearTrack(static_cast<int>(i));
}

namespace {

constexpr int kMostCompletesPerStep = 4;

// Whole laps of `duration` in `time`, in an int whatever the two are.
int lapsPlayed(float time, float duration) {
    // Worked in double: 2.5 over 1.0 gives 2. The negated test below also turns NaN into 0, and
    // the clamp matters because casting an oversized double to int is undefined.
    const double laps = std::floor(static_cast<double>(time) / static_cast<double>(duration));
    if (!(laps > 0.0)) return 0;
    return laps >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                         : static_cast<int>(laps);
}

} // namespace

void AnimationState::update(float dt) {
    // The listener may drop the last outside reference to this state during dispatch.
    RefPtr<AnimationState> self(this);
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        RefPtr<TrackEntry> entry = tracks_[i];
        if (!entry) continue;
        const int track = static_cast<int>(i);
        entry->time_ += dt * timeScale_ * entry->timeScale_;
        // A queued entry may take over more than once in a long step.
        while (entry) {
            if (!entry->started_ && entry->time_ >= 0.0f) {
                entry->started_ = true;
                resetBones_ = true;
                pending_.push_back({track, SkeletonEventType::Start, entry, 0});
            }
            if (!entry->started_) break;
            const float duration = entry->animation_->getDuration();
            // Plays since the entry started, not in this step; completions_ is what was already
            // reported. A clip without length counts as one play, even when looping, which avoids
            // a division by zero.
            int plays = 0;
            if (duration <= 0.0f)
                plays = 1;
            else if (entry->loop_)
                plays = lapsPlayed(entry->time_, duration);
            else
                plays = entry->time_ >= duration ? 1 : 0;
            // A file's animation may last a tiny fraction of a frame: the listener hears a few laps of a
            // step, then the count reached, rather than millions of events.
            for (int reported = 1; entry->completions_ < plays; ++reported) {
                // With 100 plays reached and none reported, the listener hears 1, 2, 3 and then
                // 100.
                entry->completions_ = reported < kMostCompletesPerStep ? entry->completions_ + 1 : plays;
                pending_.push_back({track, SkeletonEventType::Complete, entry, entry->completions_});
            }
            RefPtr<TrackEntry> next = entry->next_;
            if (!next) break;
            // Measured from the entry's start, so a looping entry also yields after its first lap
            // plus the delay. With duration 1.0 and delay 0.5 the switch is at 1.5; at time 1.75
            // the next entry begins at 0.25, losing none of the step. A negative delay switches
            // before the clip ends.
            const float switchAt = std::max(0.0f, duration + next->delay_);
            if (entry->time_ < switchAt) break;
            next->time_ = entry->time_ - switchAt;
            next->lastTime_ = -1.0f;
            entry->next_ = nullptr;
            setCurrent(track, next.get());
            entry = next;
        }
    }
    dispatch();
}

// Tracks are applied from the lowest index up, each over the pose left by those before it. The
// clip gets the span from lastTime_ to time_, so lastTime_ moves on only after the call.
void AnimationState::apply(Skeleton& skeleton) {
    if (resetBones_) {
        skeleton.setBonesToSetupPose();
        resetBones_ = false;
    }
    for (const RefPtr<TrackEntry>& entry : tracks_) {
        if (!entry || !entry->started_) continue;
        entry->animation_->apply(skeleton, entry->lastTime_, entry->time_, entry->loop_);
        entry->lastTime_ = entry->time_;
    }
}

void AnimationState::dispatch() {
    if (pending_.empty()) return;
    std::vector<PendingEvent> events;
    // Swapping first means events raised by a listener go into a fresh queue and wait for the next
    // dispatch, leaving this loop's vector untouched.
    events.swap(pending_);
    for (const PendingEvent& event : events) {
        if (!listener_) continue;
        // A copy: the listener may replace itself.
        Listener listener = listener_;
        listener(event.track, event.type, event.entry.get(), event.loops);
    }
}

} // namespace engine
