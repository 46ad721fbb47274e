/*
 * Plays a list of parsed script steps against the running app, driving it frame by frame. `run`
 * walks the list, handles loops itself and hands other steps to `step`, which carries them out or
 * calls a helper; a failing step returns false with a reason, and `run` puts the script name, line
 * and command in front. Held fingers, armed log checks and memory figures live in members because
 * they span several steps. Timed waits and moves are counted in frames, not by a clock. The
 * statistics source and storage folder have to be set before a step that needs them.
 */
#include "TourRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "FingerPath.h"
#include "FrameDriver.h"
#include "FrameStats.h"
#include "LogRecorder.h"
#include "Monkey.h"
#include "SceneQuery.h"
#include "engine/app/TourActions.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace host {

// The driver and the log are held by reference, so both must outlive the runner.
TourRunner::TourRunner(FrameDriver& driver, const LogRecorder& log, std::string outDir,
                       std::string scriptName)
    : driver_(driver), log_(log), outDir_(std::move(outDir)), scriptName_(std::move(scriptName)) {}

// `error` must not be null, as a failure writes to it unchecked. A failed step still goes through
// the lifting of fingers and the log scan, so the message can hold both the step's failure and the
// forbidden lines, in that order.
bool TourRunner::run(const std::vector<TourCommand>& commands, std::string* error) {
    // Checks armed by an earlier run must not carry over, and `stepped_` has to start false for a
    // leading forbid-log to reach back to the launch.
    forbidden_.clear();
    stepped_ = false;
    std::string problem;
    if (!frameOrEnded(&problem)) {
        *error = scriptName_ + ": before the first step: " + problem;
        return false;
    }
    // Censuses are kept by script line, so those of an earlier run would otherwise count as passes
    // of this one.
    memoryByLine_.clear();
    round_ = 1;
    struct Loop {
        std::size_t body; // the first step inside
        long left;        // passes still to play after this one
        int round;        // the enclosing loop's pass, restored at its end
    };
    std::vector<Loop> loops;
    std::string failed;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const TourCommand& command = commands[i];
        if (command.kind == TourCommand::Kind::REPEAT) {
            // `left` excludes the pass about to start: a count of 3 stores 2, and the end step
            // then jumps back twice. The enclosing pass number is saved because `round_` restarts
            // at 1 for the inner loop.
            loops.push_back({i + 1, std::lround(command.numbers[0]) - 1, round_});
            round_ = 1;
            continue;
        }
        if (command.kind == TourCommand::Kind::END_REPEAT) {
            // The script parser pairs every end with its repeat.
            Loop& loop = loops.back();
            if (loop.left > 0) {
                --loop.left;
                ++round_;
                // One before the body, because the for loop's increment follows the `continue`.
                // With the repeat at index 4 the body starts at 5, so `i` becomes 4 and then 5.
                i = loop.body - 1;
            } else {
                // Must be read before the pop, since `loop` refers to the element being removed.
                round_ = loop.round;
                loops.pop_back();
            }
            continue;
        }
        if (!step(command, &problem)) {
            failed = scriptName_ + ":" + std::to_string(command.line) + ": " +
                     TourScript::name(command.kind) + ": " + problem;
            break;
        }
        // Repeat and end never get here, so a forbid-log at the top of an opening repeat still
        // covers the launch on its first pass. On the second pass it does not, if another step has
        // run by then.
        stepped_ = stepped_ || command.kind != TourCommand::Kind::FORBID_LOG;
    }
    // Done after success and failure alike, and before the log is scanned, so lines logged while
    // the touches end are still counted.
    liftAllFingers();
    const std::string forbidden = forbiddenLinesSeen();
    if (failed.empty() && forbidden.empty()) return true;
    *error = failed.empty() ? forbidden : forbidden.empty() ? failed : failed + "\n" + forbidden;
    return false;
}

// Each entry is counted from its own starting line, so two entries with the same text can report
// different totals. Entries without a hit add nothing, and an empty result means that no forbidden
// text was found.
std::string TourRunner::forbiddenLinesSeen() const {
    std::string report;
    for (const Forbidden& armed : forbidden_) {
        std::string first;
        const std::size_t count = log_.countFrom(armed.fromLine, armed.text, &first);
        if (count == 0) continue;
        if (!report.empty()) report += "\n";
        report += scriptName_ + ":" + std::to_string(armed.line) + ": forbid-log: " + std::to_string(count) +
                  (count == 1 ? " log line contains" : " log lines contain") + " \"" + armed.text +
                  "\", the first: " + first;
    }
    return report;
}

// Tells a requested stop from an app that ended by itself. Steps pass the false straight up, which
// ends the tour at that step.
bool TourRunner::frameOrEnded(std::string* problem) {
    if (driver_.runFrame()) return true;
    *problem = FrameDriver::stopRequested() ? "interrupted" : "the app ended the run";
    return false;
}

bool TourRunner::step(const TourCommand& command, std::string* problem) {
    using Kind = TourCommand::Kind;
    bool needsForeground = command.kind == Kind::TAP || command.kind == Kind::DRAG ||
                           command.kind == Kind::TAP_NODE || command.kind == Kind::TAP_NODE_IF ||
                           command.kind == Kind::BACK || command.kind == Kind::MONKEY ||
                           command.kind == Kind::FINGER_DOWN || command.kind == Kind::FINGER_MOVE ||
                           command.kind == Kind::FINGER_UP;
    // Checked once here, before any input is sent, so the touch helpers need no test of their own.
    // Waits, shots, log checks and resume remain possible in the background.
    if (needsForeground && driver_.isInBackground()) {
        *problem = "the app is in the background (resume it first)";
        return false;
    }
    switch (command.kind) {
        case Kind::WAIT:
            if (driver_.runFor(command.numbers[0])) return true;
            *problem = FrameDriver::stopRequested() ? "interrupted" : "the app ended the run";
            return false;
        case Kind::TAP:
            return tap(engine::Vec2(command.numbers[0], command.numbers[1]), problem);
        case Kind::DRAG:
            return drag(command, problem);
        case Kind::TAP_NODE:
            return tapNode(command.text, problem);
        case Kind::TAP_NODE_IF:
            // For what shows only now and then (a rate prompt): tapped when there, else one frame passes.
            if (SceneQuery::findVisibleNode(SceneQuery::sceneOnStage(*engine::Director::getInstance()),
                                            command.text) != nullptr) {
                // No frame runs between the test and this call, so the search inside `tapNode`
                // meets the same tree and finds the same node.
                return tapNode(command.text, problem);
            }
            return frameOrEnded(problem);
        case Kind::BACK:
            driver_.pressBack();
            return frameOrEnded(problem);
        case Kind::PAUSE:
            // As the device does, held fingers are cancelled when the app goes.
            if (!driver_.isInBackground()) {
                // Tests the pointer instead of calling `fingers()`, so a tour that never held a
                // finger does not create the input here. The cancel comes before
                // `enterBackground`, while the app is still in front, and a second pause in a row
                // skips it.
                if (fingers_) fingers_->cancelAll();
                // With the map emptied, a later `up` or `move` fails as not down, and a `down` may
                // use the same number again.
                fingerAt_.clear();
            }
            // The frame runs only if the switch succeeded, so `problem` holds the message of
            // whichever part failed.
            return driver_.enterBackground(problem) && frameOrEnded(problem);
        case Kind::RESUME:
            return driver_.enterForeground(problem) && frameOrEnded(problem);
        case Kind::SHOT:
            return shot(command.text, problem);
        case Kind::EXPECT_SCENE:
            return expectScene(command.text, problem);
        case Kind::WAIT_SCENE:
            return waitScene(command, problem);
        case Kind::EXPECT_LOG:
            // Searches all that was logged so far, the launch included, and runs no frame. For a
            // line still to come, `waitLog` is the one that waits.
            if (log_.contains(command.text)) return true;
            *problem = "no log line so far contains \"" + command.text + "\"";
            return false;
        case Kind::FORBID_LOG:
            // Before any other step the launch's lines count too: they came before the tour could arm.
            forbidden_.push_back({command.text, command.line, stepped_ ? log_.lineCount() : 0});
            return true;
        case Kind::FINGER_DOWN:
            return fingerDown(command, problem);
        case Kind::FINGER_MOVE:
            return fingerMove(command, problem);
        case Kind::FINGER_UP:
            return fingerUp(command, problem);
        case Kind::WAIT_NODE:
            return waitNode(command, problem);
        case Kind::ACTION:
            return engine::TourActions::run(command.text, problem) && frameOrEnded(problem);
        case Kind::STATS:
            return printStats(problem);
        case Kind::MEMORY:
            return memory(command, problem);
        case Kind::REPEAT:
        case Kind::END_REPEAT:
            return true; // played by `run`
        case Kind::MONKEY:
            return monkey(command, problem);
        case Kind::WAIT_LOG:
            return waitLog(command, problem);
        case Kind::EXPECT_PHOTO:
            return expectPhoto(command.text, command.picture, problem);
    }
    *problem = "unknown command";
    return false;
}

// The flush makes the lines appear at this point of the tour even when standard output is a file
// or pipe and thus buffered in blocks.
bool TourRunner::printStats(std::string* problem) {
    if (stats_ == nullptr) {
        *problem = "frame statistics are off";
        return false;
    }
    for (const std::string& line : stats_->takeReport()) std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    return true;
}

// Figures are grouped by script line, so a `memory` step is compared only with its own earlier
// visits. The third and later visits are measured against the second, not the one before, so slow
// growth adds up until it shows. Visits go on counting across outer loops while `round_` restarts:
// with an inner repeat of 4, the fifth visit prints round=1 but is pass 5.
bool TourRunner::memory(const TourCommand& command, std::string* problem) {
    const MemoryCensus now = MemoryCensus::take();
    std::printf("memory round=%d %s\n", round_, now.describe().c_str());
    std::fflush(stdout);
    std::vector<MemoryCensus>& seen = memoryByLine_[command.line];
    seen.push_back(now);
    if (seen.size() < 3) return true;
    const std::string grown = now.growthFrom(seen[1]);
    if (grown.empty()) return true;
    *problem = "pass " + std::to_string(seen.size()) + " holds more than pass 2: " + grown;
    return false;
}

// A new monkey is built for each such step, so nothing of it carries over to the next one; only
// the driver and the log are shared.
bool TourRunner::monkey(const TourCommand& command, std::string* problem) {
    Monkey::Options options;
    options.seconds = command.numbers[0];
    options.seed = command.seed;
    options.scenes = command.text;
    Monkey monkey(driver_, log_, options);
    return monkey.run(problem);
}

// The frame between down and up lets the app run once with the finger held, instead of getting
// both ends of the touch in the same frame.
bool TourRunner::tap(const engine::Vec2& point, std::string* problem) {
    driver_.touchBegan(point);
    if (!frameOrEnded(problem)) return false;
    driver_.touchEnded(point);
    return frameOrEnded(problem);
}

bool TourRunner::drag(const TourCommand& command, std::string* problem) {
    const engine::Vec2 from(command.numbers[0], command.numbers[1]);
    const engine::Vec2 to(command.numbers[2], command.numbers[3]);
    // Half a second at 1/60 s a frame gives 30 moves. The lower bound of 1 keeps a very short drag
    // moving and the division below away from zero.
    long moves = std::max(1L, std::lround(command.numbers[4] / driver_.frameInterval()));
    driver_.touchBegan(from);
    if (!frameOrEnded(problem)) return false;
    for (long i = 1; i <= moves; ++i) {
        // Runs from 1/moves up to 1, so the first move already leaves `from` and the last one
        // reaches `to` before the finger is lifted there.
        float t = static_cast<float>(i) / static_cast<float>(moves);
        driver_.touchMoved(from + (to - from) * t);
        if (!frameOrEnded(problem)) return false;
    }
    driver_.touchEnded(to);
    return frameOrEnded(problem);
}

bool TourRunner::tapNode(const std::string& name, std::string* problem) {
    engine::Scene* scene = SceneQuery::sceneOnStage(*engine::Director::getInstance());
    // A null scene is fine here: the search returns null and the step fails with the message
    // below.
    engine::Node* node = SceneQuery::findVisibleNode(scene, name);
    if (node == nullptr) {
        *problem = "no visible node named \"" + name + "\" in the running scene";
        return false;
    }
    // The node may go during the tap; its centre is taken first. A finger only reaches the screen: a tap
    // on a node scrolled out of view proves little, so the tour says so.
    const engine::Vec2 centre = SceneQuery::worldCentre(node);
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    // The edges themselves count as on the screen. Outside them the step only warns and still
    // sends the tap, so its result depends on the frames alone.
    if (centre.x < origin.x || centre.y < origin.y || centre.x > origin.x + visible.width ||
        centre.y > origin.y + visible.height) {
        ENGINE_LOG_WARN("tour", "tap-node %s: its centre lies off the screen at (%.0f, %.0f)", name.c_str(),
                        centre.x, centre.y);
    }
    return tap(centre, problem);
}

// The captured pixels pass through an engine image so that `writePicture` can save them in the
// same way as an album photo.
bool TourRunner::shot(const std::string& name, std::string* problem) {
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    if (!driver_.captureFrame(&pixels, &width, &height, problem)) return false;
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    if (!image->initWithRawData(pixels.data(), pixels.size(), width, height)) {
        *problem = "cannot read the frame";
        return false;
    }
    return writePicture(*image, name, problem);
}

bool TourRunner::writePicture(engine::Image& image, const std::string& name, std::string* problem) {
    std::error_code code;
    // A folder that already exists is not an error, so this can run before every picture.
    std::filesystem::create_directories(outDir_, code);
    if (code) {
        *problem = "cannot make the folder " + outDir_ + ": " + code.message();
        return false;
    }
    // The ending is appended, not swapped in, so a name with a dot survives: "map.v2" becomes
    // "map.v2.png".
    std::string path = (std::filesystem::path(outDir_) / (name + ".png")).string();
    // The default framebuffer's alpha says nothing about the picture: keep the colours only.
    if (!image.saveToFile(path, true)) {
        *problem = "cannot write " + path;
        return false;
    }
    return true;
}

// Narrows down in steps, each with its own message: the newest file by write time, its first two
// bytes, a full decode, then the copy. `name` is the picture to write, not the photo to look for.
bool TourRunner::expectPhoto(const std::string& album, const std::string& name, std::string* problem) {
    if (storage_.empty()) {
        *problem = "no storage folder (give the host --storage DIR)";
        return false;
    }
    const std::filesystem::path folder = std::filesystem::path(storage_) / album;
    std::error_code code;
    std::filesystem::path newest;
    std::filesystem::file_time_type newestTime;
    // With the error code a folder that cannot be opened gives an empty range instead of an
    // exception, and the step then fails with "no photo".
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        // The comparison is case-sensitive, so a file ending in ".JPG" is passed over.
        if (!entry.is_regular_file() || entry.path().extension() != ".jpg") continue;
        const auto time = entry.last_write_time();
        // The first candidate is taken without looking at `newestTime`, which holds nothing useful
        // yet. Of two files with equal times the one listed later wins.
        if (newest.empty() || time >= newestTime) {
            newest = entry.path();
            newestTime = time;
        }
    }
    if (newest.empty()) {
        *problem = "no photo (.jpg) in " + folder.string();
        return false;
    }
    char magic[2] = {0, 0};
    if (std::FILE* file = std::fopen(newest.c_str(), "rb")) {
        // A file with fewer than two bytes must not pass on a leftover first byte. If the file
        // cannot be opened, the zeros stay and the test below fails as well.
        if (std::fread(magic, 1, 2, file) != 2) magic[0] = 0;
        std::fclose(file);
    }
    // A JPEG starts with the bytes FF D8. The casts matter where plain char is signed: 0xFF would
    // read as -1 and never equal 255. Looking at the bytes first also rejects another picture
    // format saved under a .jpg name, which the decoder might accept.
    if (static_cast<unsigned char>(magic[0]) != 0xFF || static_cast<unsigned char>(magic[1]) != 0xD8) {
        *problem = newest.string() + " is not a JPEG";
        return false;
    }
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    if (!image->initWithImageFile(newest.string())) {
        *problem = newest.string() + " does not decode";
        return false;
    }
    ENGINE_LOG_INFO("tour", "album photo %s: %d x %d", newest.c_str(), image->getWidth(), image->getHeight());
    return writePicture(*image, name, problem);
}

// Looks once and runs no frame, so a scene change still under way fails the step; `waitScene` is
// the patient form.
bool TourRunner::expectScene(const std::string& className, std::string* problem) {
    const engine::Scene* scene = SceneQuery::sceneOnStage(*engine::Director::getInstance());
    std::string seen;
    if (SceneQuery::sceneIs(scene, className, &seen)) return true;
    *problem = "expected " + className + ", the running scene is " + seen;
    return false;
}

// Looks before the first frame and again after each one, so a scene already on stage costs no
// time. For 0.1 s at 1/60 s a frame that is 6 frames and 7 looks; a time of 0 means a single look.
bool TourRunner::waitScene(const TourCommand& command, std::string* problem) {
    const long frames = std::lround(command.numbers[0] / driver_.frameInterval());
    std::string seen;
    for (long i = 0;; ++i) {
        // Fetched anew on every turn, since the frame just run may have replaced the scene.
        const engine::Scene* scene = SceneQuery::sceneOnStage(*engine::Director::getInstance());
        if (SceneQuery::sceneIs(scene, command.text, &seen)) return true;
        // Sits between the look and the frame, so the last frame is still followed by a look
        // before giving up.
        if (i == frames) break;
        if (!frameOrEnded(problem)) return false;
    }
    char seconds[32];
    // "%g" prints 5 as "5", where `std::to_string` would give "5.000000".
    std::snprintf(seconds, sizeof seconds, "%g", command.numbers[0]);
    *problem = "no " + command.text + " within " + seconds + " s, the running scene is " + seen;
    return false;
}

// Created on first use and then kept, because a finger put down in one step has to be moved and
// lifted through the same input object in later ones.
engine::TouchInput& TourRunner::fingers() {
    if (!fingers_) {
        fingers_ = std::make_unique<engine::TouchInput>(engine::Director::getInstance()->getEventDispatcher());
    }
    return *fingers_;
}

// Ends each held touch at its last known point and runs no frame afterwards. The map is cleared
// after the loop, as erasing inside would disturb the iteration.
void TourRunner::liftAllFingers() {
    for (const auto& [finger, at] : fingerAt_) {
        const int ids[] = {finger};
        fingers().touchesEnded(1, ids, &at);
    }
    fingerAt_.clear();
}

// The numbers are finger, x, y. The point is remembered because `up` names only the finger and
// `move` starts from wherever it is.
bool TourRunner::fingerDown(const TourCommand& command, std::string* problem) {
    const int finger = static_cast<int>(command.numbers[0]);
    if (fingerAt_.count(finger) != 0) {
        *problem = "finger " + std::to_string(finger) + " is already down";
        return false;
    }
    const engine::Vec2 at(command.numbers[1], command.numbers[2]);
    const int ids[] = {finger};
    fingers().touchesBegan(1, ids, &at);
    fingerAt_[finger] = at;
    return frameOrEnded(problem);
}

// The numbers are finger, seconds, then x and y pairs. With 1, 0.5, 100, 200, 300, 200 the finger
// goes from its present point through (100, 200) to (300, 200) in half a second.
bool TourRunner::fingerMove(const TourCommand& command, std::string* problem) {
    const int finger = static_cast<int>(command.numbers[0]);
    auto held = fingerAt_.find(finger);
    if (held == fingerAt_.end()) {
        *problem = "finger " + std::to_string(finger) + " is not down";
        return false;
    }
    // The path from where the finger is through every point, walked at an even speed.
    std::vector<engine::Vec2> path{held->second};
    // Testing `i + 1` keeps the read of y within the list, so a lone trailing x would be left out.
    for (std::size_t i = 2; i + 1 < command.numbers.size(); i += 2) {
        path.emplace_back(command.numbers[i], command.numbers[i + 1]);
    }
    const long moves = std::max(1L, std::lround(command.numbers[1] / driver_.frameInterval()));
    const int ids[] = {finger};
    for (const engine::Vec2& at : walkEvenly(path, moves)) {
        fingers().touchesMoved(1, ids, &at);
        // Updated before the frame runs: should that frame end the tour, `liftAllFingers` lifts
        // the finger where it had got to, not where the move began.
        held->second = at;
        if (!frameOrEnded(problem)) return false;
    }
    return true;
}

bool TourRunner::fingerUp(const TourCommand& command, std::string* problem) {
    const int finger = static_cast<int>(command.numbers[0]);
    auto held = fingerAt_.find(finger);
    if (held == fingerAt_.end()) {
        *problem = "finger " + std::to_string(finger) + " is not down";
        return false;
    }
    // Copied first, because erasing makes `held` invalid.
    const engine::Vec2 at = held->second;
    // Removed before the frame, so if that frame ends the run the finger is not lifted a second
    // time.
    fingerAt_.erase(held);
    const int ids[] = {finger};
    fingers().touchesEnded(1, ids, &at);
    return frameOrEnded(problem);
}

// Follows the same look-then-frame pattern as `waitScene`. A node that exists but is hidden,
// itself or through a parent, does not end the wait.
bool TourRunner::waitNode(const TourCommand& command, std::string* problem) {
    const long frames = std::lround(command.numbers[0] / driver_.frameInterval());
    for (long i = 0;; ++i) {
        engine::Scene* scene = SceneQuery::sceneOnStage(*engine::Director::getInstance());
        if (SceneQuery::findVisibleNode(scene, command.text) != nullptr) return true;
        if (i == frames) break;
        if (!frameOrEnded(problem)) return false;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", command.numbers[0]);
    *problem = "no visible node named \"" + command.text + "\" within " + seconds + " s";
    return false;
}

bool TourRunner::waitLog(const TourCommand& command, std::string* problem) {
    const long frames = std::lround(command.numbers[0] / driver_.frameInterval());
    // Marks the end of the log as the step begins. A line the previous step already caused does
    // not count, even if it holds the text; `expect-log` covers that case.
    const std::size_t from = log_.lineCount();
    for (long i = 0;; ++i) {
        // Only the count matters here, so no place is given for the first matching line.
        if (log_.countFrom(from, command.text, nullptr) > 0) return true;
        if (i == frames) break;
        if (!frameOrEnded(problem)) return false;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", command.numbers[0]);
    *problem = "no line containing \"" + command.text + "\" was logged within " + seconds + " s";
    return false;
}

} // namespace host
