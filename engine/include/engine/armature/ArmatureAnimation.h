#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/armature/MovementEventType.h"
#include "engine/armature/TransformData.h"
#include "engine/core/Ref.h"

namespace engine {

class Armature;
class Bone;
struct MovementBoneData;
struct MovementData;

/// Plays an armature's movements.
///
/// Time runs in frames: the file's frame rate times the movement's speed times the speed scale. Playing a
/// movement first blends from the pose shown now into the movement's first frame over `durationTo` frames,
/// then plays its frames; at the end it loops or stops on the last frame. Movement events (START when the
/// movement begins, LOOP_COMPLETE at each loop, COMPLETE at the end of a movement that does not repeat
/// forever) and frame events are delivered after the frame's pose is set, so a callback may play another
/// movement.
class ArmatureAnimation : public Ref {
public:
    using MovementEventCallback = std::function<void(Armature*, MovementEventType, const std::string&)>;
    /// (bone, event name, the key's frame, the frame reached now)
    using FrameEventCallback = std::function<void(Bone*, const std::string&, int, int)>;

    /// Not owned: the armature owns its animation.
    explicit ArmatureAnimation(Armature* armature);

    /// Plays the movement `name`. `durationTo`: blend frames (-1: the file's). `loop`: -1 the file's setting,
    /// 0 once, above 0 forever. A missing name logs one line and changes nothing.
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    /// As `play` for the movement at `index` in file order.
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    /// Stops where it is; the pose stays.
    void stop();
    void pause();
    void resume();
    /// Jumps to `frame` of the current movement (no blend) and goes on playing / stays paused there.
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isComplete() const { return complete_; }
    /// The movement played last; empty before the first.
    const std::string& getCurrentMovementID() const;
    int getCurrentFrameIndex() const;
    std::size_t getMovementCount() const;
    void setSpeedScale(float scale) { speedScale_ = scale; }
    float getSpeedScale() const { return speedScale_; }

    void setMovementEventCallFunc(MovementEventCallback callback) { movementCallback_ = std::move(callback); }
    void setFrameEventCallFunc(FrameEventCallback callback) { frameCallback_ = std::move(callback); }

    /// Advances by `dt` seconds; the armature calls it every frame.
    void update(float dt);
    /// Called by the armature as it goes; afterwards every call does nothing.
    void detach();

private:
    struct PendingEvent {
        bool isMovement = true;
        MovementEventType type = MovementEventType::START;
        std::string name;
        Bone* bone = nullptr;
        int keyFrame = 0;
        int frame = 0;
    };
    struct BonePose {
        TransformData offset;
        float opacity = 255.0f;
    };

    void start(const MovementData* movement, int durationTo, int loop);
    void advance(float frames);
    void applyFrame(float frame);
    void applyBlend(float progress);
    void applyKeys(float frame, bool always);
    static BonePose poseAt(const MovementBoneData* track, float frame);
    /// Frame events of the keys after `from` up to and including `to`.
    void collectFrameEvents(float from, float to);
    void dispatch();

    Armature* armature_;
    const MovementData* movement_ = nullptr;
    std::string movementId_;
    float frame_ = 0.0f;
    float blendFrames_ = 0.0f;
    float blendElapsed_ = 0.0f;
    std::vector<BonePose> blendFrom_;
    // Per bone, in the armature's bone order: its keyframes in the movement (or null) and the key whose
    // display and z order were applied last.
    std::vector<const MovementBoneData*> tracks_;
    std::vector<int> lastKeys_;
    int playTimes_ = 1;
    int played_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    bool firstKeysPending_ = false;
    float speedScale_ = 1.0f;
    std::vector<PendingEvent> pending_;
    MovementEventCallback movementCallback_;
    FrameEventCallback frameCallback_;
};

} // namespace engine
