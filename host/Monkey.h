#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "HangWatch.h"
#include "MonkeyInput.h"
#include "MonkeyRoute.h"
#include "MonkeyWatch.h"
#include "engine/scene/TouchInput.h"

namespace engine {
class Node;
}

namespace host {

class FrameDriver;
class LogRecorder;

/// Plays seeded random input on the running app in app time, scene after scene, and fails on what only a
/// fault does (see MonkeyWatch); a sanitizer report, an abort or a hang ends the process, which says where
/// the monkey was first.
///
/// The run's time is shared out evenly among the legs of the route. In each the monkey first gets into the
/// leg's scene through the game's own scene change (a shortcut the game offers) and, in the workshop, walks
/// the steps before the leg's one (a shortcut again, as if each were played and the next button released;
/// past the leg's step it visits anew); then it plays
/// gestures until the leg's time is up. Whenever a popup, a button or the back key takes it elsewhere it
/// comes back in. While the app passes through its launch or loading scene the monkey plays on there.
class Monkey {
public:
    struct Options {
        double seconds = 60.0;
        std::uint64_t seed = 1;
        /// Leg names or groups (MonkeyRoute::select); empty for every leg.
        std::string scenes;
        /// Wall-clock seconds without a finished frame after which the process is ended as hung.
        double hangSeconds = 180.0;
        /// Prints every move as it is made.
        bool trace = false;
        MonkeyWatch::Limits limits;
    };

    Monkey(FrameDriver& driver, const LogRecorder& log, Options options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Plays the whole run; false with `error` saying what went wrong, where and after which gestures.
    /// Prints the frames spent in each scene at the end either way.
    bool run(std::string* error);

    /// Frames spent with each scene on stage ("MapScene", "TailorScene StyleLayer", "scene change",
    /// "background"), over the run so far.
    const std::map<std::string, unsigned long>& framesPerScene() const { return framesPer_; }
    /// Frames spent with each leg's own scene (and step) on stage, in the foreground.
    const std::map<std::string, unsigned long>& framesOnLeg() const { return framesOnLeg_; }
    unsigned long gesturesPlayed() const { return gestures_; }
    /// The frames-per-scene table as printed.
    std::string report() const;

private:
    enum class Where { OFF, CHANGING, EARLY_STEP, ON };

    bool playLeg(const MonkeyLeg& leg, unsigned long until, std::string* problem);
    Where where(const MonkeyLeg& leg) const;
    bool enter(const MonkeyLeg& leg, std::string* problem);
    bool walkToStep(std::string* problem);
    bool play(const MonkeyGesture& gesture, std::string* problem);
    void touch(const MonkeyFrame& frame);
    bool frame(std::string* problem);
    MonkeyView view() const;
    std::string label() const;
    std::string context() const;
    void remember(const std::string& what);
    void onHang();
    static void onDeath();
    static void onAbort(int signal);

    FrameDriver& driver_;
    const LogRecorder& log_;
    Options options_;
    const double interval_;
    MonkeyInput input_;
    MonkeyWatch watch_;
    std::unique_ptr<engine::TouchInput> fingers_;
    const MonkeyLeg* leg_ = nullptr;
    unsigned long gestures_ = 0;
    unsigned long end_ = 0;
    std::size_t texturesAtStart_ = 0;
    std::size_t mostTextures_ = 0;
    unsigned long lastStep_ = 0;
    // The step layer the walk last saw (compared, never followed) and the moves made on it.
    const engine::Node* walkedFrom_ = nullptr;
    int walkTries_ = 0;
    std::map<std::string, unsigned long> framesPer_;
    std::map<std::string, unsigned long> framesOnLeg_;

    // Read by the hang watch and the sanitizer's death callback, which run outside the frame loop.
    std::atomic<unsigned long> played_{0};
    mutable std::mutex recentMutex_;
    std::deque<std::string> recent_;
    std::string legName_ = "-";
    std::unique_ptr<HangWatch> hangWatch_;
};

} // namespace host
