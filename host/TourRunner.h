#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MemoryCensus.h"
#include "TourScript.h"
#include "engine/core/Vec2.h"
#include "engine/scene/TouchInput.h"

namespace engine {
class Image;
} // namespace engine

namespace host {

class FrameDriver;
class FrameStats;
class LogRecorder;

/// Plays a parsed tour on a running app through the frame driver.
///
/// Every step that touches the app is followed by a frame, so the next step sees its effect: a tap is a
/// touch down, a frame, a touch up and a frame; a drag moves once per frame over its time. Input and back
/// presses are refused while the app is in the background; a tap-node on a node whose centre lies off the
/// screen (where no player could tap) logs a warning. `wait-scene` runs frames only until the scene
/// is on stage, so a tour need not know how long a change takes (loading holds, ads shown in real time).
///
/// `down`, `move` and `up` hold fingers 1 to 9 across steps (a finger held down, moved through points over a
/// time, one move a frame, and lifted where it last was), so a tour can drag in stages or hold two fingers;
/// they are their own touches, apart from those of tap and drag. Going to the background cancels them, and
/// fingers still down when the tour ends are lifted. `wait-node` runs frames until a node of that name shows;
/// `wait-log` until a line logged from that step on contains its text (an outcome that arrives in real time,
/// such as a desktop ad's).
///
/// `expect-photo ALBUM NAME` looks in the album folder under the storage folder for the newest ".jpg", which
/// must be a JPEG that decodes; a copy goes to the picture folder as NAME.png, to be looked at.
///
/// `monkey SECONDS SEED [SCENES]` plays a monkey run (Monkey) there and then; it fails the step as the
/// monkey fails.
///
/// `forbid-log TEXT` arms a check instead of testing at once: every log line from then on that contains TEXT
/// fails the tour when it ends, naming the first such line and the script line that armed it. Armed before
/// any other step, it also covers what the app logged while launching.
///
/// `tap-node-if NAME` taps the node as tap-node does when one of that name shows, and otherwise lets one
/// frame pass: for what shows only on some visits, such as a rate prompt.
///
/// `repeat COUNT` ... `end` plays the steps between them COUNT times. `stats` prints the frame statistics
/// gathered since the last `stats` (one line per scene, see FrameStats) to standard output. `memory` prints
/// "memory round=R ..." with the figures of MemoryCensus, R counting the passes of the innermost repeat; a
/// long play must not keep what each pass loads, so from the third pass on a `memory` step fails when a
/// figure is higher than at its second pass (the first pass warms caches up).
class TourRunner {
public:
    /// Pictures go to `outDir` (made when the first one is written); `scriptName` labels the messages.
    TourRunner(FrameDriver& driver, const LogRecorder& log, std::string outDir, std::string scriptName);

    /// Runs the commands in order after one first frame (so the first scene is on stage). Stops at the
    /// first failure with `error` as "SCRIPT:LINE: COMMAND: what went wrong"; then, and at the end, adds
    /// one such line for each armed forbid-log whose text was logged.
    bool run(const std::vector<TourCommand>& commands, std::string* error);
    /// Where `stats` reads the frames from: the statistics the frame driver fills. Not owned.
    void setFrameStats(FrameStats* stats) { stats_ = stats; }
    /// The photo root the desktop services save albums under (the host's --storage), for expect-photo.
    void setStorageFolder(std::string folder) { storage_ = std::move(folder); }

private:
    bool step(const TourCommand& command, std::string* problem);
    bool tap(const engine::Vec2& point, std::string* problem);
    bool drag(const TourCommand& command, std::string* problem);
    bool tapNode(const std::string& name, std::string* problem);
    bool shot(const std::string& name, std::string* problem);
    bool expectPhoto(const std::string& album, const std::string& name, std::string* problem);
    bool writePicture(engine::Image& image, const std::string& name, std::string* problem);
    bool expectScene(const std::string& className, std::string* problem);
    bool waitScene(const TourCommand& command, std::string* problem);
    bool waitNode(const TourCommand& command, std::string* problem);
    bool printStats(std::string* problem);
    bool memory(const TourCommand& command, std::string* problem);
    bool monkey(const TourCommand& command, std::string* problem);
    bool waitLog(const TourCommand& command, std::string* problem);
    bool fingerDown(const TourCommand& command, std::string* problem);
    bool fingerMove(const TourCommand& command, std::string* problem);
    bool fingerUp(const TourCommand& command, std::string* problem);
    engine::TouchInput& fingers();
    void liftAllFingers();
    bool frameOrEnded(std::string* problem);
    std::string forbiddenLinesSeen() const;

    struct Forbidden {
        std::string text;
        int line;
        std::size_t fromLine; // the first recorder line it covers
    };

    FrameDriver& driver_;
    const LogRecorder& log_;
    std::string outDir_;
    std::string scriptName_;
    std::string storage_;
    std::vector<Forbidden> forbidden_;
    bool stepped_ = false; // a step other than forbid-log has run
    std::unique_ptr<engine::TouchInput> fingers_;
    std::map<int, engine::Vec2> fingerAt_; // fingers held down, at their last points
    FrameStats* stats_ = nullptr;
    int round_ = 1; // the pass of the innermost repeat
    std::map<int, std::vector<MemoryCensus>> memoryByLine_;
};

} // namespace host
