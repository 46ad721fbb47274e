/*
 * Plays one movement at a time on the bones of an armature. Starting a movement snapshots the
 * bones' current pose and looks up a keyframe track for each bone; update() then turns seconds
 * into frames, blends from the snapshot to the first pose, and moves the playhead on. The
 * snapshot, track and last-key lists share the index order of the armature's bone list. Events
 * raised during a step wait in a queue until the step's state is settled, so a callback may start
 * another movement.
 */
#include "engine/armature/ArmatureAnimation.h"

#include <algorithm>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/Bone.h"
#include "engine/armature/MovementData.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"

namespace engine {
namespace {

// Counted in movement lengths: with a duration of 20, one step moves at most 80 frames.
constexpr float kMostLapsPerStep = 4.0f;

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Skews are mixed as plain numbers without wrapping at a full turn: from 3.0 to -3.0 the value
// runs back through 0.
TransformData lerp(const TransformData& a, const TransformData& b, float t) {
    TransformData r;
    r.x = lerp(a.x, b.x, t);
    r.y = lerp(a.y, b.y, t);
    r.skewX = lerp(a.skewX, b.skewX, t);
    r.skewY = lerp(a.skewY, b.skewY, t);
    r.scaleX = lerp(a.scaleX, b.scaleX, t);
    r.scaleY = lerp(a.scaleY, b.scaleY, t);
    return r;
}

// The last key at or before `frame`, or -1 before the first key.
int keyAt(const MovementBoneData& track, float frame) {
    // Relies on ascending keys, which the file reader sorts. Among keys on one frame the last
    // wins: for keys 0, 10, 10, 20, frame 12 gives index 2.
    int found = -1;
    for (std::size_t i = 0; i < track.frames.size(); ++i) {
        if (static_cast<float>(track.frames[i].frame) <= frame)
            found = static_cast<int>(i);
        else
            break;
    }
    return found;
}

// Rounds to the nearest value, so 127.5 gives 128. Clamping comes first because converting a float
// outside the byte's range is undefined; 255.5 still truncates to 255.
uint8_t toByte(float opacity) {
    return static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f) + 0.5f);
}

} // namespace

ArmatureAnimation::ArmatureAnimation(Armature* armature) : armature_(armature) {}

// Drops the pointers into the armature and its data. Afterwards play(), update() and gotoAndPlay()
// return early, while getCurrentMovementID() still gives the last name.
void ArmatureAnimation::detach() {
    armature_ = nullptr;
    movement_ = nullptr;
    playing_ = false;
    tracks_.clear();
    blendFrom_.clear();
    lastKeys_.clear();
}

void ArmatureAnimation::play(const std::string& name, int durationTo, int loop) {
    if (!armature_) return;
    const MovementData* movement = armature_->getArmatureData()->findMovement(name);
    if (!movement) {
        ENGINE_LOG_WARN("armature", "armature %s has no movement %s", armature_->getName().c_str(),
                        name.c_str());
        // An unknown name leaves the current movement playing as it was.
        return;
    }
    start(movement, durationTo, loop);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    if (!armature_) return;
    const auto& movements = armature_->getArmatureData()->getMovements();
    if (index < 0 || index >= static_cast<int>(movements.size())) {
        ENGINE_LOG_WARN("armature", "armature %s has no movement at index %d", armature_->getName().c_str(),
                        index);
        return;
    }
    // The movement and its tracks are kept as pointers into the armature data, so that list must
    // not be altered while one is in use.
    start(&movements[static_cast<std::size_t>(index)], durationTo, loop);
}

void ArmatureAnimation::start(const MovementData* movement, int durationTo, int loop) {
    movement_ = movement;
    movementId_ = movement->name;
    // A negative durationTo takes the movement's own blend length; 0 skips the blend.
    blendFrames_ = static_cast<float>(durationTo < 0 ? movement->durationTo : durationTo);
    blendElapsed_ = 0.0f;
    // playTimes_ of 0 means endless. A negative loop takes the movement's own count, 0 plays once,
    // and a positive value loops for ever: loop 3 does not mean three times.
    playTimes_ = loop < 0 ? movement->playTimes : (loop == 0 ? 1 : 0);
    played_ = 0;
    frame_ = 0.0f;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    startPending_ = true;
    firstKeysPending_ = true;

    const Vector<Bone*>& bones = armature_->getBones();
    blendFrom_.assign(bones.size(), BonePose());
    tracks_.assign(bones.size(), nullptr);
    lastKeys_.assign(bones.size(), -1);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone* bone = bones[i];
        // Taken from the bones as they stand, so a movement started in the middle of a blend
        // continues from the half-blended pose.
        blendFrom_[i].offset = bone->getTweenData();
        blendFrom_[i].opacity = bone->getTweenOpacity();
        tracks_[i] = movement->findBone(bone->getName());
        // Undoes z orders left by the previous movement. It has to come before applyKeys(), whose
        // z keys would otherwise be overwritten.
        if (const BoneData* data = bone->getBoneData()) bone->setBoneZOrder(data->zOrder);
    }
    // Display and z of the first keys switch at once, even when the pose is still to be blended.
    applyKeys(0.0f, true);
    if (blendFrames_ <= 0.0f) applyFrame(0.0f);
}

void ArmatureAnimation::stop() {
    // Keeps the movement and frame. resume() only lifts a pause, so after a stop it takes
    // gotoAndPlay() or a new play() to go on.
    playing_ = false;
}

void ArmatureAnimation::pause() {
    paused_ = true;
}

void ArmatureAnimation::resume() {
    paused_ = false;
}

void ArmatureAnimation::gotoAndPlay(int frame) {
    if (!movement_) return;
    frame_ = static_cast<float>(std::clamp(frame, 0, movement_->duration));
    // Counts the blend as finished, so the next update() advances from the chosen frame. The lap
    // count and a START event not yet sent are left alone.
    blendElapsed_ = blendFrames_;
    firstKeysPending_ = false;
    playing_ = true;
    paused_ = false;
    complete_ = false;
    applyKeys(frame_, true);
    applyFrame(frame_);
}

void ArmatureAnimation::gotoAndPause(int frame) {
    gotoAndPlay(frame);
    // playing_ stays true, so resume() continues from this frame.
    paused_ = true;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    return movementId_;
}

int ArmatureAnimation::getCurrentFrameIndex() const {
    return static_cast<int>(frame_);
}

std::size_t ArmatureAnimation::getMovementCount() const {
    return armature_ ? armature_->getArmatureData()->getMovements().size() : 0;
}

void ArmatureAnimation::update(float dt) {
    if (!playing_ || paused_ || !movement_) return;
    // A callback run by dispatch() may release the last other reference to this object.
    RefPtr<ArmatureAnimation> self(this);
    // At 24 frames per second with speed and scale 1, half a second gives 12 frames.
    float frames = dt * armature_->getArmatureData()->getFrameRate() * movement_->speed * speedScale_;
    if (startPending_) {
        startPending_ = false;
        pending_.push_back({true, MovementEventType::START, movementId_, nullptr, 0, 0});
    }
    if (blendElapsed_ < blendFrames_) {
        // With a blend of 5 frames, 4 elapsed and a step of 3, the sum is 7: the blend ends and 2
        // frames go to the movement.
        blendElapsed_ += frames;
        if (blendElapsed_ < blendFrames_) {
            applyBlend(blendElapsed_ / blendFrames_);
            dispatch();
            return;
        }
        // The rest of this step already plays the movement.
        frames = blendElapsed_ - blendFrames_;
    }
    if (firstKeysPending_) {
        firstKeysPending_ = false;
        // The event window leaves out its start, so keys on frame 0 need a window opening at -1.
        collectFrameEvents(-1.0f, 0.0f);
    }
    advance(frames);
    dispatch();
}

void ArmatureAnimation::advance(float frames) {
    const float duration = static_cast<float>(movement_->duration);
    // The file's frame rate and speed times the game's scale can be anything: a step plays a few laps at
    // the most (each lap reports its events), so it never loops for ever, and nothing makes the frame NaN.
    if (!(frames >= 0.0f)) frames = 0.0f;
    frames = std::min(frames, std::max(duration, 1.0f) * kMostLapsPerStep);
    float from = frame_;
    float to = frame_ + frames;
    // A movement of zero length holds its first pose, and completes in this step unless it is
    // endless. Returning here also keeps it out of the loop below, where subtracting 0 would never
    // end.
    if (duration <= 0.0f) {
        applyFrame(0.0f);
        if (playTimes_ != 0) {
            playing_ = false;
            complete_ = true;
            pending_.push_back({true, MovementEventType::COMPLETE, movementId_, nullptr, 0, 0});
        }
        return;
    }
    // With duration 20, from 18 and a step of 5, to is 23: events in (18, 20] are collected, then
    // frame 0, then (0, 3], and frame_ ends at 3.
    while (to >= duration) {
        collectFrameEvents(from, duration);
        ++played_;
        if (playTimes_ != 0 && played_ >= playTimes_) {
            // The last lap holds the end frame and drops what is left of the step.
            frame_ = duration;
            applyKeys(frame_, false);
            applyFrame(frame_);
            playing_ = false;
            complete_ = true;
            pending_.push_back({true, MovementEventType::COMPLETE, movementId_, nullptr, 0, 0});
            return;
        }
        pending_.push_back({true, MovementEventType::LOOP_COMPLETE, movementId_, nullptr, 0, 0});
        to -= duration;
        from = 0.0f;
        // Real key indexes start at 0, so -1 makes applyKeys() act again in the new lap, even on a
        // track with a single key.
        lastKeys_.assign(lastKeys_.size(), -1);
        collectFrameEvents(-1.0f, 0.0f);
    }
    collectFrameEvents(from, to);
    frame_ = to;
    applyKeys(frame_, false);
    applyFrame(frame_);
}

ArmatureAnimation::BonePose ArmatureAnimation::poseAt(const MovementBoneData* track, float frame) {
    BonePose pose;
    if (!track || track->frames.empty()) return pose;
    const std::vector<FrameData>& keys = track->frames;
    int index = keyAt(*track, frame);
    // Before the first key, the first key's pose holds.
    if (index < 0) index = 0;
    const FrameData& key = keys[static_cast<std::size_t>(index)];
    pose.offset = key.offset;
    pose.opacity = key.opacity;
    // A key without tween holds its pose until the next one, and the last key holds to the end.
    if (!key.tween || static_cast<std::size_t>(index) + 1 >= keys.size()) return pose;
    const FrameData& next = keys[static_cast<std::size_t>(index) + 1];
    const float span = static_cast<float>(next.frame - key.frame);
    if (span <= 0.0f || frame <= static_cast<float>(key.frame)) return pose;
    // With keys at 10 and 20, frame 15 gives 0.5 before easing; a linear x from 0 to 50 is then
    // 25.
    float t = applyTweenEasing(key.easing, std::min(1.0f, (frame - static_cast<float>(key.frame)) / span));
    pose.offset = lerp(key.offset, next.offset, t);
    pose.opacity = lerp(static_cast<float>(key.opacity), static_cast<float>(next.opacity), t);
    return pose;
}

void ArmatureAnimation::applyFrame(float frame) {
    const Vector<Bone*>& bones = armature_->getBones();
    for (std::size_t i = 0; i < bones.size() && i < tracks_.size(); ++i) {
        BonePose pose = poseAt(tracks_[i], frame);
        bones[i]->setTweenData(pose.offset);
        bones[i]->setTweenOpacity(toByte(pose.opacity));
    }
}

void ArmatureAnimation::applyBlend(float progress) {
    const Vector<Bone*>& bones = armature_->getBones();
    for (std::size_t i = 0; i < bones.size() && i < tracks_.size(); ++i) {
        // The blend aims at frame 0 throughout, since the playhead does not move until it is over.
        BonePose target = poseAt(tracks_[i], 0.0f);
        bones[i]->setTweenData(lerp(blendFrom_[i].offset, target.offset, progress));
        bones[i]->setTweenOpacity(toByte(lerp(blendFrom_[i].opacity, target.opacity, progress)));
    }
}

void ArmatureAnimation::applyKeys(float frame, bool always) {
    // Display and z keys act when playback reaches them, so a display the game chose between keys stays.
    const Vector<Bone*>& bones = armature_->getBones();
    for (std::size_t i = 0; i < bones.size() && i < tracks_.size(); ++i) {
        if (!tracks_[i] || tracks_[i]->frames.empty()) continue;
        int index = std::max(0, keyAt(*tracks_[i], frame));
        // With keys at 0 and 10, steps to frames 11 and 12 both find index 1, and the second does
        // nothing. If a step passes several keys, only the latest acts.
        if (!always && index == lastKeys_[i]) continue;
        lastKeys_[i] = index;
        const FrameData& key = tracks_[i]->frames[static_cast<std::size_t>(index)];
        if (key.hasDisplayIndex) bones[i]->changeDisplayFromMovement(key.displayIndex);
        if (key.hasZOrder) bones[i]->setBoneZOrder(key.zOrder);
    }
}

void ArmatureAnimation::collectFrameEvents(float from, float to) {
    const Vector<Bone*>& bones = armature_->getBones();
    for (std::size_t i = 0; i < bones.size() && i < tracks_.size(); ++i) {
        if (!tracks_[i]) continue;
        for (const FrameData& key : tracks_[i]->frames) {
            const float at = static_cast<float>(key.frame);
            // The window excludes from and includes to, so steps (0, 5] and (5, 9] report a key on
            // frame 5 once.
            if (key.event.empty() || at <= from || at > to) continue;
            pending_.push_back(
                {false, MovementEventType::START, key.event, bones[i], key.frame, static_cast<int>(to)});
        }
    }
}

void ArmatureAnimation::dispatch() {
    if (pending_.empty()) return;
    std::vector<PendingEvent> events;
    // Callbacks may queue new events by starting a movement; those go into the emptied list and
    // wait for the next dispatch.
    events.swap(pending_);
    RefPtr<Armature> keep(armature_);
    for (const PendingEvent& event : events) {
        if (event.isMovement) {
            if (!movementCallback_) continue;
            // A copy: the callback may replace itself.
            MovementEventCallback callback = movementCallback_;
            callback(armature_, event.type, event.name);
        } else if (frameCallback_) {
            FrameEventCallback callback = frameCallback_;
            callback(event.bone, event.name, event.keyFrame, event.frame);
        }
    }
}

} // namespace engine
