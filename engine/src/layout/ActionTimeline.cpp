/*
 * Plays keyframed properties on a tree of nodes and reports events and the ends of stretches on
 * the way. Tracks are bound to nodes at or below the target; step then moves frame_ on, writes the
 * values through the bindings and calls the callbacks. A callback may itself replay, pause or stop
 * the timeline, so generation_ goes up with each such jump or pause, and the code that made the
 * call returns as soon as the number differs or the target is gone.
 */
#include "engine/layout/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Frame positions come from summed float steps; this much short of a whole frame still counts as it.
constexpr double kFrameEpsilon = 1e-4;

// Clamped before rounding, because back and elastic easings carry a value past its keyframes:
// 262.3 becomes 255 and -4 becomes 0.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, v)))); }

// Depth first, the node itself before its children, so the first match in that order wins when a
// tag is used twice.
Node* findByTag(Node* node, int tag) {
    if (node->getTag() == tag) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findByTag(child, tag)) return found;
    }
    return nullptr;
}

// The track's value at `frame`: keyframe values eased between neighbours, held before the first and
// after the last.
void valueAt(const TimelineTrack& track, double frame, float out[3]) {
    // Needs at least one keyframe, sorted by frame; addTrack sees to both. The scan stops at the
    // first key beyond the frame, so of several keys on one frame the last one counts.
    const std::vector<Keyframe>& keys = track.keyframes;
    std::size_t next = 0;
    while (next < keys.size() && keys[next].frame <= frame + kFrameEpsilon) ++next;
    if (next == 0 || next == keys.size()) {
        const Keyframe& held = next == 0 ? keys.front() : keys.back();
        std::copy(held.value, held.value + 3, out);
        return;
    }
    const Keyframe& a = keys[next - 1];
    const Keyframe& b = keys[next];
    // The divisor is above zero, since b lies beyond the frame and a does not. With keys at 10 and
    // 20, frame 14 gives 0.4. The epsilon can make t slightly negative just before a key, which
    // applyEasing turns into 0.
    float t = static_cast<float>((frame - a.frame) / (b.frame - a.frame));
    // Visibility has no in-between: it switches at the keyframe.
    if (track.property == TimelineProperty::Visible) t = 0.0f;
    const float e = applyEasing(a.easing, t);
    for (int i = 0; i < 3; ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * e;
}

void applyValue(Node* node, TimelineProperty property, const float v[3]) {
    switch (property) {
    case TimelineProperty::Position: node->setPosition(Vec2(v[0], v[1])); break;
    case TimelineProperty::Scale: node->setScale(v[0], v[1]); break;
    case TimelineProperty::Rotation: node->setRotation(v[0]); break;
    case TimelineProperty::Opacity: node->setOpacity(toByte(v[0])); break;
    // Visibility travels as a float like the other properties, and one half is where it turns on.
    case TimelineProperty::Visible: node->setVisible(v[0] >= 0.5f); break;
    case TimelineProperty::Color: node->setColor(Color3B(toByte(v[0]), toByte(v[1]), toByte(v[2]))); break;
    }
}

} // namespace

ActionTimeline* ActionTimeline::create() {
    auto* timeline = new ActionTimeline();
    timeline->autorelease();
    return timeline;
}

// ---- content ----

void ActionTimeline::setFrameRate(float framesPerSecond) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(framesPerSecond > 0.0f) || !std::isfinite(framesPerSecond)) {
        ENGINE_LOG_WARN("layout", "timeline: frame rate %f is not positive; kept %f",
                        static_cast<double>(framesPerSecond), static_cast<double>(frameRate_));
        return;
    }
    frameRate_ = framesPerSecond;
}

// The duration only grows: removing an animation does not shorten it.
void ActionTimeline::stretchDuration(int frame) { duration_ = std::max(duration_, frame); }

void ActionTimeline::addTrack(const TimelineTrack& track) {
    if (track.keyframes.empty()) return;
    tracks_.push_back(track);
    std::vector<Keyframe>& keys = tracks_.back().keyframes;
    // The sort is stable, so keys on the same frame stay in the order given, which decides the one
    // valueAt uses.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
    stretchDuration(keys.back().frame);
    // Bindings point into the track list, which may just have moved.
    if (target_) bindTracks();
}

void ActionTimeline::addEvent(const TimelineEvent& event) {
    // Inserting at the upper bound keeps the list sorted and puts events of one frame in the order
    // they were added, which is also the order they fire in.
    auto at = std::upper_bound(events_.begin(), events_.end(), event,
                               [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
    events_.insert(at, event);
    stretchDuration(event.frame);
}

void ActionTimeline::addAnimationInfo(const AnimationInfo& info) {
    // A second animation of the same name replaces the first and moves to the end of the list, and
    // so to the end of the callback order in reachEnd.
    removeAnimationInfo(info.name);
    animations_.push_back(info);
    stretchDuration(std::max(info.startIndex, info.endIndex));
}

void ActionTimeline::removeAnimationInfo(const std::string& name) {
    animations_.erase(std::remove_if(animations_.begin(), animations_.end(),
                                     [&](const AnimationInfo& a) { return a.name == name; }),
                      animations_.end());
}

bool ActionTimeline::IsAnimationInfoExists(const std::string& name) const {
    return !getAnimationInfo(name).name.empty();
}

AnimationInfo ActionTimeline::getAnimationInfo(const std::string& name) const {
    for (const AnimationInfo& info : animations_) {
        // An empty name never matches, because an empty name in the result is how callers
        // recognise that nothing was found.
        if (info.name == name && !name.empty()) return info;
    }
    return AnimationInfo();
}

void ActionTimeline::setAnimationEndCallFunc(const std::string& animationName, std::function<void()> callback) {
    if (callback) {
        endCallbacks_[animationName] = std::move(callback);
    } else {
        endCallbacks_.erase(animationName);
    }
}

// ---- playing ----

void ActionTimeline::play(const std::string& animationName, bool loop) {
    const AnimationInfo info = getAnimationInfo(animationName);
    if (info.name.empty()) {
        ENGINE_LOG_WARN("layout", "timeline: no animation named \"%s\"", animationName.c_str());
        return;
    }
    gotoFrameAndPlay(info.startIndex, info.endIndex, loop);
}

// Both ends are clamped to the duration, and the end is never before the start: with a duration of
// 60, a call with 50 and 20 plays the stretch 50 to 50. Without a target the frame is only
// remembered, and startWithTarget shows it.
void ActionTimeline::gotoFrameAndPlay(int startIndex, int endIndex, bool loop) {
    ++generation_;
    startFrame_ = std::min(std::max(startIndex, 0), duration_);
    endFrame_ = std::min(std::max(endIndex, startFrame_), duration_);
    loop_ = loop;
    frame_ = startFrame_;
    playing_ = true;
    shown_ = true;
    // Events on the first frame have not fired yet; the next step includes them.
    eventsAtHead_ = true;
    if (target_) {
        // Binding anew on each jump picks up nodes added or renamed since the last one.
        bindTracks();
        showFrame(frame_);
    }
}

void ActionTimeline::gotoFrameAndPause(int frameIndex) {
    ++generation_;
    frame_ = std::min(std::max(frameIndex, 0), duration_);
    playing_ = false;
    shown_ = true;
    // Jumping to a paused frame fires no events, and a later resume leaves out those on the frame
    // itself.
    eventsAtHead_ = false;
    if (target_) {
        bindTracks();
        showFrame(frame_);
    }
}

void ActionTimeline::pause() {
    ++generation_;
    playing_ = false;
}

void ActionTimeline::resume() {
    // A stretch that ran out stays ended: resuming would only report its end again.
    if (!shown_ || (!loop_ && frame_ + kFrameEpsilon >= endFrame_)) return;
    ++generation_;
    playing_ = true;
}

int ActionTimeline::getCurrentFrame() const { return static_cast<int>(std::floor(frame_ + kFrameEpsilon)); }

// ---- action ----

ActionTimeline* ActionTimeline::clone() const {
    // The copy gets the content only. Callbacks, target and playing position are not carried over.
    ActionTimeline* copy = create();
    copy->frameRate_ = frameRate_;
    copy->duration_ = duration_;
    copy->tracks_ = tracks_;
    copy->events_ = events_;
    copy->animations_ = animations_;
    return copy;
}

void ActionTimeline::startWithTarget(Node* target) {
    // The base class goes first, since bindTracks searches below target_.
    Action::startWithTarget(target);
    bindTracks();
    // A timeline that was never sent to a frame leaves the nodes as they are.
    if (shown_) showFrame(frame_);
}

void ActionTimeline::stop() {
    bindings_.clear();
    Action::stop();
}

void ActionTimeline::step(float dt) {
    if (!playing_ || !target_) return;
    const unsigned int course = generation_;
    const double length = endFrame_ - startFrame_;
    double advance = static_cast<double>(dt) * frameRate_ * timeSpeed_;
    // Negative and NaN advances both become zero, so time never runs backwards here.
    if (!(advance >= 0.0)) advance = 0.0;
    // At most two laps: what a long frame skips of a looping stretch is not worth replaying.
    if (loop_ && length > 0.0 && advance > length) advance = std::fmod(advance, length) + length;
    for (;;) {
        const double from = frame_;
        const double to = frame_ + advance;
        const bool includeHead = eventsAtHead_;
        // Cleared before any callback runs, since a callback that jumps may set it again for the
        // new stretch.
        eventsAtHead_ = false;
        if (to + kFrameEpsilon < endFrame_) {
            // The frame is stored and shown before events fire, so a callback finds the nodes as
            // they are at that moment.
            frame_ = to;
            showFrame(frame_);
            fireEvents(from, to, includeHead);
            return;
        }
        // What is left after the end goes into the next lap: from 8 with 5 to go in a stretch
        // ending at 10, 3 remain.
        advance = std::max(0.0, to - endFrame_);
        frame_ = endFrame_;
        showFrame(frame_);
        fireEvents(from, frame_, includeHead);
        if (generation_ != course || !target_) return;
        // Set before reachEnd, so that a callback there can start a new play without having it
        // switched off afterwards.
        if (!loop_) playing_ = false;
        reachEnd();
        // A looping stretch of zero length leaves here after one report; it would use up none of
        // the advance and the loop would not finish.
        if (generation_ != course || !target_ || !loop_ || length <= 0.0) return;
        frame_ = startFrame_;
        eventsAtHead_ = true;
    }
}

// ---- internals ----

Node* ActionTimeline::findTrackNode(const std::string& name, int tag) const {
    // A tag takes precedence over the name, with no fallback to the name when the tag is not
    // found. An empty name means the target itself.
    if (!target_) return nullptr;
    if (tag != Node::INVALID_TAG) return findByTag(target_, tag);
    if (name.empty() || target_->getName() == name) return target_;
    return target_->findNodeByName(name);
}

void ActionTimeline::bindTracks() {
    bindings_.clear();
    for (const TimelineTrack& track : tracks_) {
        // A track whose node is not found gets no binding and is skipped until the next
        // bindTracks.
        if (Node* node = findTrackNode(track.nodeName, track.nodeTag)) bindings_.push_back({&track, node});
    }
}

void ActionTimeline::showFrame(double frame) {
    float value[3];
    for (const Binding& binding : bindings_) {
        valueAt(*binding.track, frame, value);
        applyValue(binding.node.get(), binding.track->property, value);
    }
}

void ActionTimeline::fireEvents(double from, double to, bool includeFrom) {
    if (!frameEventCallback_) return;
    const unsigned int course = generation_;
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const double at = events_[i].frame;
        // The range is open at its start, because the step before already fired the events there;
        // includeFrom closes it for the head of a stretch.
        const bool after = includeFrom ? at + kFrameEpsilon >= from : at > from + kFrameEpsilon;
        if (!after || at > to + kFrameEpsilon) continue;
        // Copies: the callback may change the event list or replace itself.
        const TimelineEvent event = events_[i];
        const auto callback = frameEventCallback_;
        callback(FrameEventInfo{event, findTrackNode(event.nodeName, Node::INVALID_TAG)});
        if (generation_ != course || !target_ || !frameEventCallback_) return;
    }
}

void ActionTimeline::reachEnd() {
    const unsigned int course = generation_;
    if (lastFrameCallback_) {
        const auto callback = lastFrameCallback_;
        callback();
        if (generation_ != course || !target_) return;
    }
    // The callbacks of every animation with the stretch's range, in the order they were added.
    std::vector<std::string> names;
    // Names are collected first because a callback may change animations_. Each callback is then
    // looked up at its turn, so one removed by an earlier callback does not run.
    for (const AnimationInfo& info : animations_) {
        if (info.startIndex == startFrame_ && info.endIndex == endFrame_) names.push_back(info.name);
    }
    for (const std::string& name : names) {
        auto it = endCallbacks_.find(name);
        if (it == endCallbacks_.end()) continue;
        const auto callback = it->second;
        callback();
        if (generation_ != course || !target_) return;
    }
}

} // namespace engine
