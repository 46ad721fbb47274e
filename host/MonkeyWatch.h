#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace host {

class LogRecorder;

/// Tells a monkey run that went wrong from one that only played: a frame loop that stopped, touches that
/// stay off, a scene change that never ends, a scene the monkey cannot get back into, and log lines that
/// only a fault writes. Fed once a frame with what the driver saw; it knows no clock of its own.
class MonkeyWatch {
public:
    /// What one frame showed.
    struct Frame {
        /// The app was in the foreground, so the director should have run.
        bool foreground = true;
        /// The director's frame count after the frame.
        unsigned long directorFrames = 0;
        /// The director's time was paused (frames drawn, nothing moving).
        bool directorPaused = false;
        /// The event dispatcher delivered touches.
        bool touchesOn = true;
        /// A transition was running, or a scene waiting to take the stage.
        bool changing = false;
        /// The scene (and step) the monkey means to be in was on stage.
        bool onTarget = true;
        /// The app's launch or loading scene was on stage (MonkeyRoute::isPassingScene).
        bool passing = false;
        /// A steady wall clock in seconds: the loading scene waits in real time, not in app time.
        double wallSeconds = 0.0;
        /// The scene on stage, for the messages.
        std::string scene;
    };

    /// How long each stuck state may last before it counts as a fault, in seconds of app time.
    struct Limits {
        double stoppedSeconds = 2.0;
        double pausedSeconds = 10.0;
        double deafSeconds = 30.0;
        double changeSeconds = 20.0;
        /// The loading scene and every other way in: on stage but not yet the scene meant.
        double offTargetSeconds = 60.0;
        /// A stay in a passing scene, whatever the legs: stuck once past both (headless frames outrun the
        /// wall clock, a loaded machine falls behind it).
        double passingSeconds = 60.0;
        double passingWallSeconds = 30.0;
    };

    /// Log texts that fail the run: a GL error and a broken invariant.
    static const std::vector<std::string>& faultTexts();

    MonkeyWatch(double frameInterval, Limits limits);
    explicit MonkeyWatch(double frameInterval) : MonkeyWatch(frameInterval, Limits()) {}

    /// Takes in one frame; false with `failure` once a stuck state has lasted past its limit.
    bool observe(const Frame& frame, std::string* failure);
    /// False with `failure` when a line since the last call (or since `startAt`) holds a fault text.
    bool checkLog(const LogRecorder& log, std::string* failure);
    /// Log lines before `line` are not looked at (what came before the run).
    void startLogAt(std::size_t line) { logFrom_ = line; }
    /// The target changed (a new leg): its time to be reached starts again. A stay in a passing scene goes
    /// on counting, or legs shorter than the limit would hide a loading scene that never ends.
    void newTarget() { offTarget_ = 0; }

private:
    bool over(long frames, double limit) const;
    std::string seconds(long frames) const;

    double interval_;
    Limits limits_;
    bool seenFrame_ = false;
    unsigned long lastDirectorFrames_ = 0;
    long stopped_ = 0;
    long paused_ = 0;
    long deaf_ = 0;
    long changing_ = 0;
    long offTarget_ = 0;
    long passing_ = 0;
    double passingSince_ = 0.0;
    std::size_t logFrom_ = 0;
};

} // namespace host
