/*
 * Drives the app with seeded random gestures over a list of legs, each a scene and perhaps a step
 * within it, and fails on the first problem a watch reports. run shares the frames out among the
 * legs; playLeg asks where() the app stands, then enters the scene, walks towards the step or
 * plays a gesture. These paths meet in frame(), which runs one app frame, counts it in played_ and
 * has it checked. remember() keeps the latest moves, and context() puts them into the failure
 * messages, including those printed while the process is dying.
 */
#include "Monkey.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "FrameDriver.h"
#include "LogRecorder.h"
#include "SceneQuery.h"
#include "engine/app/TourActions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// Present only in sanitizer builds: called when a report is about to end the process.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace host {
namespace {

// The monkey's fingers, apart from those of the driver and of tours.
constexpr int kFingerBase = 100;
constexpr std::size_t kRecentKept = 12;
// A step slides in (0.45 s) before the next is asked for.
constexpr double kStepSettleSeconds = 0.6;
// Log lines with this text are counted for a note at the end of run; that count does not change
// the result.
constexpr const char* kNotFound = "file not found:";
// Moves the walk to a step may take on one step before it starts the visit again.
constexpr int kWalkTries = 5;

// The abort handler and the sanitizer callback receive no object, so they find the running monkey
// here. It is null outside run, and both then print nothing.
std::atomic<Monkey*> gDying{nullptr};

const char* kPrefix = "monkey: ";

engine::Director* director() {
    return engine::Director::getInstance();
}

std::size_t textures() {
    engine::TextureCache* cache = director()->getTextureCache();
    return cache != nullptr ? cache->getTextureCount() : 0;
}

} // namespace

// Members are initialised in the order the class declares them, not the order written here:
// options_ and interval_ must be declared before input_ and watch_, which read them.
Monkey::Monkey(FrameDriver& driver, const LogRecorder& log, Options options)
    : driver_(driver),
      log_(log),
      options_(std::move(options)),
      interval_(driver.frameInterval()),
      input_(options_.seed),
      watch_(interval_, options_.limits) {}

// The hang watch goes first because its callback uses this object.
Monkey::~Monkey() {
    hangWatch_.reset();
    if (gDying.load() == this) gDying.store(nullptr);
}

bool Monkey::run(std::string* error) {
    std::vector<MonkeyLeg> legs;
    // The scene list and the shortcuts are checked before any handler is installed, so these early
    // returns have nothing to undo.
    if (!MonkeyRoute::select(options_.scenes, &legs, error)) return false;
    const std::vector<std::string> offered = engine::TourActions::names();
    for (const MonkeyLeg& leg : legs) {
        if (std::find(offered.begin(), offered.end(), leg.enterAction) == offered.end()) {
            *error = "the app offers no shortcut \"" + leg.enterAction + "\" into " + leg.scene;
            return false;
        }
    }
    fingers_ = std::make_unique<engine::TouchInput>(director()->getEventDispatcher());
    // Rounded to whole frames, and at least one: 60 s at 1/60 s gives 3600, while 0.001 s would
    // round to 0 and becomes 1.
    const unsigned long total =
        static_cast<unsigned long>(std::max(1L, std::lround(options_.seconds / interval_)));
    std::string names;
    for (const MonkeyLeg& leg : legs) names += (names.empty() ? "" : ", ") + leg.name;
    std::fprintf(stderr, "%sseed %llu, %g s of app time (%lu frames) over %s\n", kPrefix,
                 static_cast<unsigned long long>(options_.seed), options_.seconds, total, names.c_str());

    gDying.store(this);
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(&Monkey::onDeath);
    // An abort (a failed check, an uncaught exception, the Java VM's own fatal error handler) ends the run
    // too; other crash signals belong to the VM, which turns a crash in native code into such an abort.
    struct sigaction abortAction {};
    abortAction.sa_handler = &Monkey::onAbort;
    sigemptyset(&abortAction.sa_mask);
    // The handler serves once: SIGABRT is back at its default action when onAbort raises it again.
    abortAction.sa_flags = SA_RESETHAND;
    struct sigaction previousAbort {};
    sigaction(SIGABRT, &abortAction, &previousAbort);
    hangWatch_ = std::make_unique<HangWatch>(options_.hangSeconds, [this] { onHang(); });

    // Marks where this run's log lines begin, so that the closing count leaves out earlier ones.
    const std::size_t firstLine = log_.lineCount();
    texturesAtStart_ = textures();
    const unsigned long start = played_;
    end_ = start + total;
    std::string problem;
    bool ok = true;
    for (std::size_t i = 0; ok && i < legs.size(); ++i) {
        // Each limit is worked out from the whole, so rounding does not add up: 3600 frames over 7
        // legs end at 514, 1028 and so on, and the last at exactly 3600. A gesture that overruns
        // one limit shortens the next leg instead of lengthening the run.
        const unsigned long until = start + total * (i + 1) / legs.size();
        leg_ = &legs[i];
        watch_.newTarget();
        {
            // Copied under the lock because context() may read the name from another thread, where
            // following leg_ would race with this loop.
            std::lock_guard<std::mutex> lock(recentMutex_);
            legName_ = leg_->name;
        }
        remember("leg " + leg_->name);
        ok = playLeg(*leg_, until, &problem);
    }

    // Stopped before the clean-up below, which sends no beats and could otherwise be taken for a
    // hang.
    hangWatch_.reset();
    gDying.store(nullptr);
    sigaction(SIGABRT, &previousAbort, nullptr);
    // A gesture cut short by the end: its fingers go, and the app comes back if it was away.
    fingers_->cancelAll();
    std::string ignored;
    if (driver_.isInBackground()) driver_.enterForeground(&ignored);
    // Printed for failed runs as well as passed ones.
    std::fputs(report().c_str(), stderr);
    std::string firstNotFound;
    const std::size_t notFound = log_.countFrom(firstLine, kNotFound, &firstNotFound);
    if (notFound > 0) {
        std::fprintf(stderr, "%snote: %zu log lines name a missing file, the first: %s\n", kPrefix, notFound,
                     firstNotFound.c_str());
    }
    if (!ok) {
        *error = problem + "\n" + context();
        leg_ = nullptr;
        return false;
    }
    leg_ = nullptr;
    std::fprintf(stderr, "%spassed\n", kPrefix);
    return true;
}

// The position is judged anew after each move, since a gesture may have led the app out of the
// scene. Entering and walking play one frame per round, while a gesture plays its frames through
// and may pass `until`; play() cuts it off only at end_. Gestures go on during scene changes too,
// so input also lands in the middle of transitions.
bool Monkey::playLeg(const MonkeyLeg& leg, unsigned long until, std::string* problem) {
    while (played_ < until) {
        switch (where(leg)) {
            case Where::OFF:
                if (!enter(leg, problem)) return false;
                break;
            case Where::EARLY_STEP:
                if (!walkToStep(problem)) return false;
                break;
            case Where::CHANGING:
            case Where::ON: {
                MonkeyGesture gesture = input_.next(view());
                ++gestures_;
                remember(gesture.description);
                if (!play(gesture, problem)) return false;
                break;
            }
        }
    }
    return true;
}

// The order of the tests matters: a change under way or a passing scene is reported as CHANGING
// before the scene's name is compared, or the walk would try to enter again during each
// transition. A leg without a step is ON as soon as its scene is on stage.
Monkey::Where Monkey::where(const MonkeyLeg& leg) const {
    engine::Director* d = director();
    engine::Scene* scene = SceneQuery::sceneOnStage(*d);
    const bool inTransition = d->isInTransition() && scene == d->getRunningScene();
    if (inTransition || (d->getNextScene() != nullptr && d->getNextScene() != scene)) return Where::CHANGING;
    if (MonkeyRoute::isPassingScene(SceneQuery::sceneName(scene))) return Where::CHANGING;
    if (!SceneQuery::sceneIs(scene, leg.scene)) return Where::OFF;
    if (leg.step.empty()) return Where::ON;
    engine::Node* step = SceneQuery::findLastVisibleNode(scene, MonkeyRoute::kStepNode);
    // No visible step counts as -1. With wanted at 3, a step at 5 gives OFF, while 2 or -1 gives
    // EARLY_STEP.
    const int at = step != nullptr ? MonkeyRoute::stepIndex(leg.scene, SceneQuery::className(*step)) : -1;
    const int wanted = MonkeyRoute::stepIndex(leg.scene, leg.step);
    if (at == wanted) return Where::ON;
    // Past the leg's step there is no way back but a new visit.
    return at > wanted ? Where::OFF : Where::EARLY_STEP;
}

// A refusal is not a failure here. One frame is played either way, so time moves on and the watch
// gets to judge an entry that never succeeds.
bool Monkey::enter(const MonkeyLeg& leg, std::string* problem) {
    std::string refused;
    // Refused while the app is changing scenes by itself; the next frame tries again.
    if (engine::TourActions::run(leg.enterAction, &refused)) remember("enter " + leg.scene);
    return frame(problem);
}

bool Monkey::walkToStep(std::string* problem) {
    engine::Scene* scene = SceneQuery::sceneOnStage(*director());
    // 0.6 s at 1/60 s is 36 frames.
    const unsigned long settle = static_cast<unsigned long>(std::lround(kStepSettleSeconds / interval_));
    // One move at a time: each step slides in before the next is asked for.
    if (played_ < lastStep_ + settle) return frame(problem);
    engine::Node* step = SceneQuery::findLastVisibleNode(scene, MonkeyRoute::kStepNode);
    // A different step node means the walk got on, so the tries start again from zero. The stored
    // pointer is only compared, never followed, as its node may be gone by now.
    if (step != walkedFrom_) {
        walkedFrom_ = step;
        walkTries_ = 0;
    }
    // A step that does not move on when asked: a new visit starts clean.
    if (++walkTries_ > kWalkTries && leg_ != nullptr) {
        walkTries_ = 0;
        walkedFrom_ = nullptr;
        remember("the steps do not move on: entering again");
        return enter(*leg_, problem);
    }
    std::string refused;
    remember(engine::TourActions::run(MonkeyRoute::kNextStepAction, &refused) ? "next step"
                                                                               : "next step refused: " + refused);
    // Set after a refusal too, which spaces the retries by the same settling time.
    lastStep_ = played_;
    return frame(problem);
}

// Plays a gesture one app frame at a time, giving the input before the frame that handles it.
// While the app is in the background, frames still run and are counted, but back presses and
// touches are dropped.
bool Monkey::play(const MonkeyGesture& gesture, std::string* problem) {
    for (const MonkeyFrame& step : gesture.frames) {
        // The run ends on time, in the middle of a gesture if need be.
        if (played_ >= end_) break;
        std::string refused;
        if (step.pause && !driver_.isInBackground()) {
            // Fingers still down are cancelled while the app is in front, so none stays pressed
            // across the pause.
            fingers_->cancelAll();
            driver_.enterBackground(&refused);
        }
        if (step.resume && driver_.isInBackground()) driver_.enterForeground(&refused);
        if (!driver_.isInBackground()) {
            if (step.back) driver_.pressBack();
            touch(step);
        }
        if (!frame(problem)) return false;
    }
    return true;
}

void Monkey::touch(const MonkeyFrame& step) {
    // Fingers land and lift one event each; moves of every finger come together, as a device sends them.
    std::vector<int> ids;
    std::vector<engine::Vec2> points;
    // Sends the moves gathered so far as one event. It runs before each landing or lift to keep
    // the order: moves of fingers 0 and 1 followed by a lift of 0 become one move event with ids
    // 100 and 101, then one end event for 100.
    auto flushMoves = [&] {
        if (!ids.empty()) fingers_->touchesMoved(static_cast<int>(ids.size()), ids.data(), points.data());
        ids.clear();
        points.clear();
    };
    for (const MonkeyTouch& t : step.touches) {
        const int id = kFingerBase + t.finger;
        if (t.phase == MonkeyTouch::Phase::MOVED) {
            ids.push_back(id);
            points.push_back(t.at);
            continue;
        }
        flushMoves();
        if (t.phase == MonkeyTouch::Phase::BEGAN) {
            fingers_->touchesBegan(1, &id, &t.at);
        } else if (t.phase == MonkeyTouch::Phase::ENDED) {
            fingers_->touchesEnded(1, &id, &t.at);
        } else {
            fingers_->touchesCancelled(1, &id, &t.at);
        }
    }
    // Moves at the end of the list have no later event to push them out.
    flushMoves();
}

// The single place where the run advances. It beats the hang watch, runs the app frame, updates
// the figures for report(), then shows the new state to the watch. False ends the run, with the
// reason in `problem`.
bool Monkey::frame(std::string* problem) {
    if (hangWatch_) hangWatch_->beat();
    const bool going = driver_.runFrame();
    // Counted even when the app stops on this frame, so that context() names the right one.
    ++played_;
    if (!going) {
        *problem = FrameDriver::stopRequested() ? "interrupted" : "the app ended the run";
        return false;
    }
    engine::Director* d = director();
    const std::string scene = label();
    ++framesPer_[scene];
    mostTextures_ = std::max(mostTextures_, textures());
    // Judged after the frame has run, so it describes the state that frame left behind.
    const Where at = leg_ != nullptr ? where(*leg_) : Where::ON;
    if (at == Where::ON && leg_ != nullptr && !driver_.isInBackground()) ++framesOnLeg_[leg_->name];

    MonkeyWatch::Frame seen;
    seen.foreground = !driver_.isInBackground();
    seen.directorFrames = d->getTotalFrames();
    seen.directorPaused = d->isPaused();
    seen.touchesOn = d->getEventDispatcher()->isEnabled();
    // Wider than the test in where(): a next scene counts even when it is the one already on
    // stage.
    seen.changing = d->isInTransition() || d->getNextScene() != nullptr;
    seen.onTarget = at == Where::ON;
    seen.passing = MonkeyRoute::isPassingScene(SceneQuery::sceneName(SceneQuery::sceneOnStage(*d)));
    seen.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    seen.scene = scene;
    // The log is checked only when the frame itself passed, which keeps the first problem's text.
    return watch_.observe(seen, problem) && watch_.checkLog(log_, problem);
}

// Built afresh for each gesture, because the touch targets change with the scene.
MonkeyView Monkey::view() const {
    engine::Director* d = director();
    MonkeyView view;
    view.screen = engine::Rect(d->getVisibleOrigin(), d->getVisibleSize());
    view.targets = SceneQuery::touchTargets(*d);
    view.frameInterval = interval_;
    return view;
}

// Names the bucket a frame is counted under in framesPer_: the scene, with its step's class name
// added when one is visible. Background and transition frames get buckets of their own, so they do
// not swell a scene's count.
std::string Monkey::label() const {
    if (driver_.isInBackground()) return "background";
    engine::Director* d = director();
    engine::Scene* scene = SceneQuery::sceneOnStage(*d);
    if (d->isInTransition() && scene == d->getRunningScene()) return "scene change";
    std::string name = SceneQuery::sceneName(scene);
    if (engine::Node* step = SceneQuery::findLastVisibleNode(scene, MonkeyRoute::kStepNode)) {
        name += " " + SceneQuery::className(*step);
    }
    return name;
}

std::string Monkey::report() const {
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "%s%lu frames (%.1f s of app time), %lu gestures; frames per scene:\n",
                  kPrefix, played_.load(), static_cast<double>(played_.load()) * interval_, gestures_);
    out += line;
    for (const auto& [scene, frames] : framesPer_) {
        std::snprintf(line, sizeof line, "%s  %-34s %8lu\n", kPrefix, scene.c_str(), frames);
        out += line;
    }
    // Pictures the cache holds, for a look at what a long run leaves behind.
    std::snprintf(line, sizeof line, "%stextures cached: %zu at the start, %zu at the most, %zu now\n", kPrefix,
                  texturesAtStart_, mostTextures_, textures());
    out += line;
    out += std::string(kPrefix) + "frames in each leg's own scene:";
    // Walks the route instead of the map to list the legs in route order; legs with no counted
    // frame are left out.
    for (const MonkeyLeg& leg : MonkeyRoute::all()) {
        auto found = framesOnLeg_.find(leg.name);
        if (found == framesOnLeg_.end()) continue;
        out += " " + leg.name + " " + std::to_string(found->second);
    }
    return out + "\n";
}

void Monkey::remember(const std::string& what) {
    char stamp[32];
    // The stamp is app time, not real time: frame 90 at 1/60 s reads "1.50 s: ".
    std::snprintf(stamp, sizeof stamp, "%.2f s: ", static_cast<double>(played_.load()) * interval_);
    if (options_.trace) std::fprintf(stderr, "%s%s%s\n", kPrefix, stamp, what.c_str());
    std::lock_guard<std::mutex> lock(recentMutex_);
    recent_.push_back(stamp + what);
    while (recent_.size() > kRecentKept) recent_.pop_front();
}

std::string Monkey::context() const {
    const unsigned long played = played_.load();
    // Only tries the lock: this may run while the process is dying or stuck, and waiting for a
    // holder that never goes on would lose the message. Without the lock the leg shows as "?" and
    // the moves as "(busy)", since neither may be read.
    std::unique_lock<std::mutex> lock(recentMutex_, std::try_to_lock);
    char head[200];
    std::snprintf(head, sizeof head, "%sseed %llu, leg %s, at %.2f s of app time (frame %lu); the last moves:", kPrefix,
                  static_cast<unsigned long long>(options_.seed), lock.owns_lock() ? legName_.c_str() : "?",
                  static_cast<double>(played) * interval_, played);
    std::string out = head;
    if (!lock.owns_lock()) return out + " (busy)";
    for (const std::string& what : recent_) out += std::string("\n") + kPrefix + "  " + what;
    return out;
}

// Only adds the monkey's context to the sanitizer's report, then returns and lets the sanitizer
// end the process.
void Monkey::onDeath() {
    Monkey* monkey = gDying.load();
    if (monkey == nullptr) return;
    const std::string where = monkey->context();
    std::fprintf(stderr, "%sFAILED: the process is ending on a sanitizer report\n%s\n", kPrefix, where.c_str());
    std::fflush(stderr);
}

void Monkey::onAbort(int signal) {
    if (Monkey* monkey = gDying.load()) {
        const std::string where = monkey->context();
        std::fprintf(stderr, "%sFAILED: the process is aborting\n%s\n", kPrefix, where.c_str());
        std::fflush(stderr);
    }
    // The signal is blocked while its handler runs, so this one takes effect once onAbort returns.
    raise(signal); // the default action, now that the handler is reset
}

void Monkey::onHang() {
    const std::string where = context();
    std::fprintf(stderr, "%sFAILED: the frame loop stopped advancing: no frame has finished for %.0f s of real time\n%s\n",
                 kPrefix, options_.hangSeconds, where.c_str());
    std::fflush(stderr);
    // Leaves without exit handlers or static destructors, which might wait for the stuck loop.
    // _exit does not flush the standard streams, hence the flush before it.
    _exit(1);
}

} // namespace host
