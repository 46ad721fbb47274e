#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/layout/TimelineTrack.h"
#include "engine/scene/Action.h"

namespace engine {

/// A named stretch of a timeline, from `startIndex` to `endIndex` (frames, both included).
struct AnimationInfo {
    std::string name;
    int startIndex = 0;
    int endIndex = 0;
};

/// What a frame-event callback receives: the event, and the node it belongs to (null when that node is
/// not in the target's tree).
struct FrameEventInfo {
    const TimelineEvent& event;
    Node* node;
};

/// A layout file's animation: keyframe tracks over the nodes of one tree, played at the file's frame
/// rate. The tree's root runs it (`root->runAction(timeline)`); it never finishes by itself and does
/// nothing until something plays a stretch of it.
///
/// A stretch that reaches its end frame shows that frame, then (in order) calls the last-frame callback
/// and the end callbacks of the named animations with that range; a looping stretch does so on every lap
/// and goes on from its start frame. Callbacks may play another stretch or remove the tree.
class ActionTimeline : public Action {
public:
    static constexpr float kDefaultFrameRate = 60.0f;

    /// An empty timeline (no tracks, 60 frames a second), autoreleased.
    static ActionTimeline* create();

    // ---- content ----
    void setFrameRate(float framesPerSecond);
    float getFrameRate() const { return frameRate_; }
    /// The length in frames; at least the last keyframe, event and animation end.
    void setDuration(int frames) { duration_ = frames; }
    int getDuration() const { return duration_; }
    void addTrack(const TimelineTrack& track);
    const std::vector<TimelineTrack>& getTracks() const { return tracks_; }
    void addEvent(const TimelineEvent& event);
    /// Adds or replaces the animation of that name.
    void addAnimationInfo(const AnimationInfo& info);
    void removeAnimationInfo(const std::string& name);
    bool IsAnimationInfoExists(const std::string& name) const;
    /// The animation of that name; an empty info (name "") when there is none.
    AnimationInfo getAnimationInfo(const std::string& name) const;

    // ---- playing ----
    /// Plays the named animation; an unknown name is logged once and changes nothing.
    void play(const std::string& animationName, bool loop);
    /// Plays from `startIndex` to the end of the timeline, looping.
    void gotoFrameAndPlay(int startIndex) { gotoFrameAndPlay(startIndex, true); }
    void gotoFrameAndPlay(int startIndex, bool loop) { gotoFrameAndPlay(startIndex, duration_, loop); }
    /// Plays frames `startIndex` to `endIndex`; indexes are clamped to the timeline.
    void gotoFrameAndPlay(int startIndex, int endIndex, bool loop);
    /// Shows `frameIndex` and stops there.
    void gotoFrameAndPause(int frameIndex);
    /// Stops (resumes) the play head where it is.
    void pause();
    void resume();
    /// True from a play until a non-looping stretch reaches its end (or a pause).
    bool isPlaying() const { return playing_; }
    /// Multiplies the frame rate while playing; 1 is the file's rate.
    void setTimeSpeed(float speed) { timeSpeed_ = speed; }
    float getTimeSpeed() const { return timeSpeed_; }

    int getCurrentFrame() const;
    int getStartFrame() const { return startFrame_; }
    int getEndFrame() const { return endFrame_; }
    bool isLoop() const { return loop_; }

    // ---- callbacks ----
    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }
    /// Called each time a stretch with the range of the named animation reaches its end.
    void setAnimationEndCallFunc(const std::string& animationName, std::function<void()> callback);
    /// Called when the play head reaches or passes an event's frame.
    void setFrameEventCallFunc(std::function<void(const FrameEventInfo&)> callback) {
        frameEventCallback_ = std::move(callback);
    }
    void clearFrameEventCallFunc() { frameEventCallback_ = nullptr; }

    // ---- action ----
    /// The same content, not playing, without callbacks.
    ActionTimeline* clone() const override;
    /// Timelines have no reverse: null.
    ActionTimeline* reverse() const override { return nullptr; }
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

protected:
    ActionTimeline() = default;

private:
    struct Binding {
        const TimelineTrack* track;
        RefPtr<Node> node;
    };

    void bindTracks();
    void showFrame(double frame);
    void fireEvents(double from, double to, bool includeFrom);
    void reachEnd();
    void stretchDuration(int frame);
    Node* findTrackNode(const std::string& name, int tag) const;

    float frameRate_ = kDefaultFrameRate;
    int duration_ = 0;
    std::vector<TimelineTrack> tracks_;
    std::vector<TimelineEvent> events_;
    std::vector<AnimationInfo> animations_;

    std::vector<Binding> bindings_;
    double frame_ = 0.0;
    int startFrame_ = 0;
    int endFrame_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool shown_ = false;         // something asked to show a frame: apply it once a target is there
    bool eventsAtHead_ = false;  // events at the current frame have not fired yet
    float timeSpeed_ = 1.0f;
    // Bumped by every play, goto and pause so that a step notices when a callback changed course.
    unsigned int generation_ = 0;

    std::function<void()> lastFrameCallback_;
    std::map<std::string, std::function<void()>> endCallbacks_;
    std::function<void(const FrameEventInfo&)> frameEventCallback_;
};

} // namespace engine
