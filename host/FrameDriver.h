#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Vec2.h"
#include "engine/scene/TouchInput.h"

namespace host {

class FrameStats;

/// Plays the device host's part once the app has launched: runs the director's frames at its frame
/// interval, hands it touches and the back key, and sends the app to the background and back.
///
/// Headless, time is stepped: a manual clock, installed as the current clock for the driver's life, moves by
/// the frame interval at every frame and the director steps by the same amount, so nothing waits for the
/// wall clock. In a window frames follow real time.
class FrameDriver {
public:
    enum class Mode { WINDOW, HEADLESS };

    explicit FrameDriver(Mode mode);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    Mode mode() const { return mode_; }
    /// Waits out each frame's interval in real time; always on in a window, off headless unless set.
    void setPaced(bool paced) { paced_ = paced || mode_ == Mode::WINDOW; }

    /// One frame: the view's events, then a director frame unless the app is in the background. False when
    /// the run is over (the director ended, or a stop was asked for).
    bool runFrame();
    /// Frames for `seconds` of app time, rounded to whole frames. False when the run ended meanwhile.
    bool runFor(double seconds);
    /// The director's frame interval in seconds.
    double frameInterval() const;
    unsigned long framesRun() const { return frames_; }
    /// Adds each drawn frame's figures to `stats` under the scene on stage (null stops it; not owned). The
    /// renderer's timing is turned on for it, so the GL driver's time can be told apart.
    void setFrameStats(FrameStats* stats) { stats_ = stats; }

    // Finger 0, in design points; each call dispatches at once.
    void touchBegan(const engine::Vec2& point);
    void touchMoved(const engine::Vec2& point);
    void touchEnded(const engine::Vec2& point);
    /// The back key, pressed and released.
    void pressBack();

    /// applicationDidEnterBackground: touches are cancelled and frames stop until `enterForeground`.
    /// False with `error` when already there.
    bool enterBackground(std::string* error);
    bool enterForeground(std::string* error);
    bool isInBackground() const { return background_; }

    /// The frame on screen as RGBA rows, top row first. In a window one more frame is drawn to read it.
    bool captureFrame(std::vector<uint8_t>* pixels, int* width, int* height, std::string* error);

    /// Asks every driver to stop at its next frame; safe in a signal handler.
    static void requestStop();
    static bool stopRequested();

private:
    void pace();
    void directorFrame(double interval);
    void recordFrame(double seconds);

    Mode mode_;
    bool paced_;
    bool background_ = false;
    unsigned long frames_ = 0;
    engine::ManualClock clock_;
    engine::TouchInput touches_;
    std::chrono::steady_clock::time_point nextFrame_;
    bool pacingStarted_ = false;
    FrameStats* stats_ = nullptr;
};

} // namespace host
