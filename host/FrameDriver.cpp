/*
 * Runs the director one frame per runFrame call, on a stepped clock when headless and in real time
 * in a window, and passes touches, the back key and background changes to the engine. runFor and a
 * window's captureFrame also go through runFrame, so the stop flag, the frame count and pacing
 * apply to them too. The stop flag is shared by the whole process and nothing here clears it, so
 * once it is set, every driver's runFrame returns false.
 */
#include "FrameDriver.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>
#include <thread>

#include "FrameStats.h"
#include "SceneQuery.h"
#include "engine/app/Application.h"
#include "engine/app/SdlGLView.h"
#include "engine/render/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"

namespace host {
namespace {

// The same id goes with the began, moved and ended calls, which is how they are matched up as one
// touch.
constexpr int kFinger = 0;

std::atomic<bool> gStop{false};

// The stepped clock starts at the real date, so day-based logic sees a sensible calendar.
long nowSeconds() {
    return static_cast<long>(std::time(nullptr));
}

// Seconds east of UTC, so 3600 for UTC+1. The constructor reads it once, so the stepped clock
// keeps that offset for the whole run.
int localUtcOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

void dispatchKey(bool pressed) {
    engine::EventKeyboard event(engine::KeyCode::KEY_BACK, pressed);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace

FrameDriver::FrameDriver(Mode mode)
    : mode_(mode),
      paced_(mode == Mode::WINDOW),
      clock_(nowSeconds(), localUtcOffset()),
      touches_(engine::Director::getInstance()->getEventDispatcher()) {
    if (mode_ == Mode::HEADLESS) engine::Clock::setCurrent(&clock_);
}

FrameDriver::~FrameDriver() {
    touches_.cancelAll();
    // The installed pointer leads to a member of this object, so it must be withdrawn before
    // clock_ is destroyed.
    if (mode_ == Mode::HEADLESS) engine::Clock::setCurrent(nullptr);
}

double FrameDriver::frameInterval() const {
    double interval = engine::Director::getInstance()->getAnimationInterval();
    // An interval of 0 would make runFor divide by zero and leave the stepped clock standing
    // still.
    return interval > 0.0 ? interval : 1.0 / 60.0;
}

bool FrameDriver::runFrame() {
    engine::Director* director = engine::Director::getInstance();
    if (gStop.load() || director->isEnded()) return false;
    if (engine::GLView* view = director->getOpenGLView()) view->pollEvents();
    // Handling the view's events can end the director, so it is asked again before a frame is
    // drawn.
    if (director->isEnded()) return false;

    double interval = frameInterval();
    // The clock moves before the director steps, so code run in this frame already reads the new
    // time. It also moves in the background, where frames are still counted and paced but the
    // director is not run.
    if (mode_ == Mode::HEADLESS) clock_.advance(interval);
    if (!background_) directorFrame(interval);
    ++frames_;
    if (paced_) pace();
    return !gStop.load() && !director->isEnded();
}

void FrameDriver::directorFrame(double interval) {
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* renderer = director->getRenderer();
    const bool measured = stats_ != nullptr && renderer != nullptr;
    if (measured) renderer->setTimingEnabled(true);
    const auto start = std::chrono::steady_clock::now();
    if (mode_ == Mode::HEADLESS) {
        director->step(static_cast<float>(interval));
    } else {
        director->mainLoop();
    }
    // Only the director's work is timed; polling events and the pacing sleep stay out of the
    // figure.
    if (measured) recordFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void FrameDriver::recordFrame(double seconds) {
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* renderer = director->getRenderer();
    const engine::Scene* scene = SceneQuery::sceneOnStage(*director);
    if (scene == nullptr || renderer == nullptr) return;
    FrameStats::Sample sample;
    sample.drawCalls = renderer->getDrawnBatches();
    sample.textures = renderer->getDrawnTextures();
    // A 9 ms frame with 4 ms spent in the GL driver counts as 5 ms. The two times are measured
    // separately, so the result is held at 0 or above.
    sample.engineMs = std::max(0.0, seconds - director->getLastFrameDriverSeconds()) * 1000.0;
    sample.textureBytes = engine::Texture2D::getLiveBytes();
    stats_->add(SceneQuery::stageName(*scene), sample);
}

bool FrameDriver::runFor(double seconds) {
    // At 60 frames a second, 0.5 s is 30 frames and 0.01 s rounds up to 1, but 0.005 s rounds to
    // none and only reports whether the run is still going.
    long count = std::lround(seconds / frameInterval());
    for (long i = 0; i < count; ++i) {
        if (!runFrame()) return false;
    }
    return !gStop.load() && !engine::Director::getInstance()->isEnded();
}

void FrameDriver::pace() {
    using Clock = std::chrono::steady_clock;
    auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameInterval()));
    Clock::time_point now = Clock::now();
    // After a stall (a slow frame, a debugger) start afresh instead of rushing to catch up.
    if (!pacingStarted_ || now > nextFrame_ + interval) nextFrame_ = now;
    pacingStarted_ = true;
    // The interval is added to the last deadline and not to the present time, so a sleep that
    // overruns by 2 ms shortens the next wait instead of delaying every later frame.
    nextFrame_ += interval;
    std::this_thread::sleep_until(nextFrame_);
}

void FrameDriver::touchBegan(const engine::Vec2& point) {
    const int ids[] = {kFinger};
    touches_.touchesBegan(1, ids, &point);
}

void FrameDriver::touchMoved(const engine::Vec2& point) {
    const int ids[] = {kFinger};
    touches_.touchesMoved(1, ids, &point);
}

void FrameDriver::touchEnded(const engine::Vec2& point) {
    const int ids[] = {kFinger};
    touches_.touchesEnded(1, ids, &point);
}

void FrameDriver::pressBack() {
    dispatchKey(true);
    dispatchKey(false);
}

bool FrameDriver::enterBackground(std::string* error) {
    if (background_) {
        *error = "the app is already in the background";
        return false;
    }
    // Held fingers are cancelled first, so the game sees its touches finish before it is told
    // about the background.
    touches_.cancelAll();
    background_ = true;
    if (engine::Application* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
    return true;
}

bool FrameDriver::enterForeground(std::string* error) {
    if (!background_) {
        *error = "the app is not in the background";
        return false;
    }
    background_ = false;
    if (engine::Application* app = engine::Application::getInstance()) app->applicationWillEnterForeground();
    return true;
}

bool FrameDriver::captureFrame(std::vector<uint8_t>* pixels, int* width, int* height, std::string* error) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (view == nullptr || !view->isOpenGLReady()) {
        *error = "there is no GL view to read";
        return false;
    }
    *width = static_cast<int>(view->getFrameSize().width);
    *height = static_cast<int>(view->getFrameSize().height);
    // Emptied so that pixels left over from an earlier call cannot pass the size check at the end.
    pixels->clear();
    if (auto* window = dynamic_cast<engine::SdlGLView*>(view)) {
        // A window's back buffer is undefined after a swap: read the next frame before it is shown.
        if (background_) {
            *error = "a window in the background draws no frame to read";
            return false;
        }
        window->captureNextFrame(pixels);
        runFrame();
        // The view must not keep the caller's buffer past this call. If runFrame stopped before
        // drawing, the buffer is still empty and the size check below reports it.
        window->captureNextFrame(nullptr);
    } else {
        // A pbuffer keeps the last frame drawn.
        *pixels = view->readPixels(0, 0, *width, *height);
    }
    // Four bytes a pixel: a 640 by 960 frame must give 2457600 bytes.
    if (pixels->size() != static_cast<std::size_t>(*width) * static_cast<std::size_t>(*height) * 4) {
        *error = "the frame could not be read back";
        return false;
    }
    return true;
}

void FrameDriver::requestStop() {
    gStop.store(true);
}

bool FrameDriver::stopRequested() {
    return gStop.load();
}

} // namespace host
