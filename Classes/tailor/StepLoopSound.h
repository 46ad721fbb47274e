#pragma once

#include <string>

/// One looping sound effect of a step (the iron's hiss, the scissors, the sewing machine). Starting it
/// again stops the loop already playing first, so a second finger or a second start never leaves a loop
/// behind that nothing can stop any more; the step stops it when it leaves the stage.
class StepLoopSound {
public:
    /// The id `getId` gives while nothing plays.
    static constexpr int kNone = -1;

    explicit StepLoopSound(std::string path) : path_(std::move(path)) {}
    StepLoopSound(const StepLoopSound&) = delete;
    StepLoopSound& operator=(const StepLoopSound&) = delete;

    /// Stops the loop that plays, then plays the effect looped and keeps its id.
    void play();
    /// Stops the loop that plays, if any.
    void stop();
    bool isPlaying() const { return id_ != kNone; }
    /// The effect id of the loop that plays, or kNone.
    int getId() const { return id_; }
    const std::string& getPath() const { return path_; }

private:
    std::string path_;
    int id_ = kNone;
};
