/*
 * Finds faults in two ways: observe() counts for how many frames in a row each suspicious state
 * has held and compares that with its limit, and checkLog() looks for fault texts in log lines
 * added since its last call. Counts become seconds through interval_, so observe() has to be
 * called once per frame for the times to be right. Both return false with the failure described.
 */
#include "MonkeyWatch.h"

#include <cstdio>

#include "LogRecorder.h"

namespace host {

const std::vector<std::string>& MonkeyWatch::faultTexts() {
    static const std::vector<std::string> texts = {"OpenGL error", "Assert failed"};
    return texts;
}

MonkeyWatch::MonkeyWatch(double frameInterval, Limits limits)
    : interval_(frameInterval > 0.0 ? frameInterval : 1.0 / 60.0), limits_(limits) {}

// The limit itself still passes: at 60 frames a second and a limit of 2 s, 120 frames are fine and
// 121 are over.
bool MonkeyWatch::over(long frames, double limit) const {
    return static_cast<double>(frames) * interval_ > limit;
}

std::string MonkeyWatch::seconds(long frames) const {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(frames) * interval_);
    return text;
}

bool MonkeyWatch::observe(const Frame& frame, std::string* failure) {
    // Counters run while their state holds and start again when it ends.
    const bool advanced = !seenFrame_ || frame.directorFrames != lastDirectorFrames_;
    // The first frame counts as an advance, as there is no earlier one to compare with. This count
    // and the next two run only in the foreground, so a trip to the background starts them again
    // at 0.
    stopped_ = frame.foreground && !advanced ? stopped_ + 1 : 0;
    paused_ = frame.foreground && frame.directorPaused ? paused_ + 1 : 0;
    deaf_ = frame.foreground && !frame.touchesOn ? deaf_ + 1 : 0;
    changing_ = frame.changing ? changing_ + 1 : 0;
    offTarget_ = frame.onTarget ? 0 : offTarget_ + 1;
    // Must come before the count goes up, since a count of 0 is what marks the first frame of a
    // stretch.
    if (frame.passing && passing_ == 0) passingSince_ = frame.wallSeconds;
    passing_ = frame.passing ? passing_ + 1 : 0;
    seenFrame_ = true;
    lastDirectorFrames_ = frame.directorFrames;

    // From here on the first limit exceeded names the failure, even if others are exceeded too.
    if (over(stopped_, limits_.stoppedSeconds)) {
        *failure = "the frame loop stopped advancing: the director ran no frame for " + seconds(stopped_) +
                   " in the foreground (in " + frame.scene + ")";
        return false;
    }
    if (over(paused_, limits_.pausedSeconds)) {
        *failure = "the director's time has stood still for " + seconds(paused_) + " (in " + frame.scene + ")";
        return false;
    }
    if (over(deaf_, limits_.deafSeconds)) {
        *failure = "touches have been switched off for " + seconds(deaf_) + " (in " + frame.scene + ")";
        return false;
    }
    if (over(changing_, limits_.changeSeconds)) {
        *failure = "a scene change has not ended within " + seconds(changing_) + " (on stage: " + frame.scene + ")";
        return false;
    }
    // Both clocks must be over their limits: app time can run ahead of real time, and a load that
    // only looks long in app time is no failure.
    if (over(passing_, limits_.passingSeconds) &&
        frame.wallSeconds - passingSince_ > limits_.passingWallSeconds) {
        char wall[32];
        std::snprintf(wall, sizeof wall, "%.0f s", frame.wallSeconds - passingSince_);
        *failure = frame.scene + " has stayed on stage for " + seconds(passing_) + " of app time and " + wall +
                   " of real time";
        return false;
    }
    if (over(offTarget_, limits_.offTargetSeconds)) {
        *failure = "could not get back into the scene meant within " + seconds(offTarget_) + " (on stage: " +
                   frame.scene + ")";
        return false;
    }
    return true;
}

bool MonkeyWatch::checkLog(const LogRecorder& log, std::string* failure) {
    // Taken before the search, so a line added meanwhile falls into the next call.
    const std::size_t end = log.lineCount();
    for (const std::string& text : faultTexts()) {
        std::string first;
        const std::size_t count = log.countFrom(logFrom_, text, &first);
        if (count > 0) {
            *failure = std::to_string(count) + (count == 1 ? " log line holds" : " log lines hold") + " \"" + text +
                       "\", the first: " + first;
            // Moves on after a failure too, so the same lines aren't reported again.
            logFrom_ = end;
            return false;
        }
    }
    logFrom_ = end;
    return true;
}

} // namespace host
