#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

/// One step of a scripted tour. Points are design points (y up), times seconds.
struct TourCommand {
    enum class Kind {
        WAIT,
        TAP,
        DRAG,
        TAP_NODE,
        TAP_NODE_IF,
        BACK,
        PAUSE,
        RESUME,
        SHOT,
        EXPECT_SCENE,
        WAIT_SCENE,
        EXPECT_LOG,
        FORBID_LOG,
        FINGER_DOWN,
        FINGER_MOVE,
        FINGER_UP,
        WAIT_NODE,
        ACTION,
        MONKEY,
        WAIT_LOG,
        STATS,
        MEMORY,
        REPEAT,
        END_REPEAT,
        EXPECT_PHOTO
    };

    Kind kind = Kind::WAIT;
    /// The line of the script it came from, counted from 1.
    int line = 0;
    /// wait, wait-scene, wait-node and wait-log: {seconds}; tap: {x, y}; drag: {x1, y1, x2, y2, seconds}; down: {finger,
    /// x, y}; move: {finger, seconds, x1, y1, x2, y2, ...}; up: {finger}; repeat: {count}.
    std::vector<float> numbers;
    /// tap-node, tap-node-if and wait-node: the node name; shot: the picture name; expect-scene, wait-scene: the
    /// class; expect-log, forbid-log and wait-log: the text; action: the action's name; expect-photo: the album;
    /// monkey: its scenes (may be empty).
    std::string text;
    /// expect-photo: the name of the picture the photo is copied to.
    std::string picture;
    /// monkey: {seconds} in `numbers` and the seed here.
    std::uint64_t seed = 0;
};

/// Reads a tour: one command a line, blank lines and lines starting with '#' skipped.
///
///   wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 SECONDS | tap-node NAME | tap-node-if NAME | back | pause
///   resume
///   shot NAME | expect-scene CLASSNAME | wait-scene SECONDS CLASSNAME | wait-node SECONDS NAME
///   expect-log TEXT | forbid-log TEXT | wait-log SECONDS TEXT (TEXT: the rest of the line)
///   down FINGER X Y | move FINGER SECONDS X Y [X Y ...] | up FINGER   (FINGER: 1 to 9, held between them)
///   action NAME | stats | memory | repeat COUNT ... end   (repeats nest; each repeat needs its end)
///   monkey SECONDS SEED [SCENES]   (SCENES: the monkey's legs, comma-separated)
///   expect-photo ALBUM NAME   (the newest photo of the album under --storage, copied to NAME.png)
class TourScript {
public:
    /// Parses the whole script; on the first malformed line returns false with `error` as
    /// "line N: what is wrong" and leaves `commands` unchanged.
    static bool parse(const std::string& source, std::vector<TourCommand>* commands, std::string* error);
    /// Reads and parses the file `path`; a file that cannot be read is an error too.
    static bool load(const std::string& path, std::vector<TourCommand>* commands, std::string* error);
    /// The command word of `kind`, as written in scripts.
    static const char* name(TourCommand::Kind kind);
};

} // namespace host
