/*
 * Turns the command line into a HostOptions value in two stages: a loop reads the arguments into a
 * local copy, then the checks after it decide whether the options go together. The caller's
 * options are written only when everything has passed, so a failed parse leaves them untouched and
 * fills in the error. When an option is repeated, the last one wins. Asking for help does not cut
 * the parse short, so a mistake elsewhere on the line still fails.
 */
#include "HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "MonkeyRoute.h"

namespace host {
namespace {

// Accepts a text only if all of it is a number: "12" passes, while "12a" stops early and an empty
// text never starts. Negative numbers are refused, and the value is left alone on failure.
bool parseLong(const char* text, long* value) {
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would get a
    // good number refused.
    errno = 0;
    char* end = nullptr;
    long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || number < 0) return false;
    *value = number;
    return true;
}

bool parseSeconds(const char* text, double* value) {
    errno = 0;
    char* end = nullptr;
    double number = std::strtod(text, &end);
    // strtod also reads "inf" and "nan", which the finite test turns away; fractions and forms
    // such as "1e3" are accepted.
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(number) || number < 0.0)
        return false;
    *value = number;
    return true;
}

bool parseSeed(const char* text, std::uint64_t* value) {
    errno = 0;
    char* end = nullptr;
    // strtoull would accept "-1" and wrap it round to the largest 64-bit value without reporting
    // an error.
    if (*text == '-') return false;
    unsigned long long number = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE) return false;
    *value = number;
    return true;
}

bool parseSize(const char* text, int* width, int* height) {
    const char* x = std::strchr(text, 'x');
    if (x == nullptr) return false;
    // The width is copied out because parseLong wants the whole text to be a number. "640x960"
    // splits into 640 and 960; "640x" fails on its empty height and "1x2x3" on the second x.
    std::string w(text, x);
    long wide = 0, high = 0;
    if (!parseLong(w.c_str(), &wide) || !parseLong(x + 1, &high)) return false;
    // The range is checked while the numbers are still long; where long has 64 bits, 4294967936
    // would otherwise become 640 in the cast to int.
    if (wide < 1 || high < 1 || wide > 8192 || high > 8192) return false;
    *width = static_cast<int>(wide);
    *height = static_cast<int>(high);
    return true;
}

} // namespace

bool HostOptions::parse(int argc, const char* const argv[], bool hasDisplay, HostOptions* options,
                        std::string* error) {
    HostOptions parsed;
    bool modeGiven = false;
    // The seed has a usable default, so its value alone cannot tell whether one was given.
    bool seedGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Only the presence of a next argument is checked, not its look: in "--out --demo" the
        // folder is named "--demo".
        const bool hasValue = i + 1 < argc;
        // Steps i on to the value, so it may be called once per option and only after hasValue was
        // found true. The error messages rely on this step: argv[i] is by then the value just
        // read.
        auto value = [&]() -> const char* { return argv[++i]; };
        // Returns false so that a branch can set the error and leave in one statement.
        auto missing = [&]() {
            *error = arg + " needs a value";
            return false;
        };
        if (arg == "--headless" || arg == "--window") {
            parsed.headless = arg == "--headless";
            modeGiven = true;
        } else if (arg == "--frames") {
            if (!hasValue) return missing();
            if (!parseLong(value(), &parsed.frames)) {
                *error = "--frames wants a whole number of frames, not '" + std::string(argv[i]) + "'";
                return false;
            }
        } else if (arg == "--seconds") {
            if (!hasValue) return missing();
            if (!parseSeconds(value(), &parsed.seconds)) {
                *error = "--seconds wants a time in seconds, not '" + std::string(argv[i]) + "'";
                return false;
            }
        } else if (arg == "--monkey") {
            if (!hasValue) return missing();
            // Unlike --seconds, this refuses 0, because a time above 0 is what marks a monkey run
            // in the checks below.
            if (!parseSeconds(value(), &parsed.monkeySeconds) || parsed.monkeySeconds <= 0.0) {
                *error = "--monkey wants a time in seconds, not '" + std::string(argv[i]) + "'";
                return false;
            }
        } else if (arg == "--seed") {
            if (!hasValue) return missing();
            if (!parseSeed(value(), &parsed.seed)) {
                *error = "--seed wants a whole number, not '" + std::string(argv[i]) + "'";
                return false;
            }
            seedGiven = true;
        } else if (arg == "--monkey-scenes") {
            if (!hasValue) return missing();
            parsed.monkeyScenes = value();
            // An empty list would later look the same as no list at all.
            if (parsed.monkeyScenes.empty()) {
                *error = arg + " needs a non-empty value";
                return false;
            }
        } else if (arg == "--size") {
            if (!hasValue) return missing();
            if (!parseSize(value(), &parsed.width, &parsed.height)) {
                *error =
                    "--size wants WIDTHxHEIGHT in pixels (1 to 8192), not '" + std::string(argv[i]) + "'";
                return false;
            }
            parsed.sizeGiven = true;
        } else if (arg == "--script" || arg == "--out" || arg == "--assets" || arg == "--storage") {
            if (!hasValue) return missing();
            // The chain below picks the field by option name, with storage as the last resort. An
            // option added to this branch needs its own link there, or its text would land in
            // storage.
            std::string text = value();
            if (text.empty()) {
                *error = arg + " needs a non-empty value";
                return false;
            }
            (arg == "--script"   ? parsed.script
             : arg == "--out"    ? parsed.outDir
             : arg == "--assets" ? parsed.assets
                                 : parsed.storage) = text;
        } else if (arg == "--no-java") {
            parsed.noJava = true;
        } else if (arg == "--demo") {
            parsed.demo = true;
        } else if (arg == "--stats") {
            parsed.stats = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else {
            *error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    // With neither mode named, a display means a window and no display means headless.
    if (!modeGiven) parsed.headless = !hasDisplay;
    const bool monkey = parsed.monkeySeconds > 0.0;
    // Each test adds 0 or 1, so --frames 10 with --script gives 2 and is refused, while none at
    // all is allowed. A frame count or time of 0 still counts as given.
    int limits = (parsed.frames >= 0) + (parsed.seconds >= 0.0) + !parsed.script.empty() + monkey;
    if (limits > 1) {
        *error = "give one of --frames, --seconds, --script and --monkey";
        return false;
    }
    // These two shape only a monkey run, so giving them without one is an error and not silently
    // ignored. If both were given, the message names --seed.
    if (!monkey && (seedGiven || !parsed.monkeyScenes.empty())) {
        *error = std::string(seedGiven ? "--seed" : "--monkey-scenes") + " goes with --monkey";
        return false;
    }
    std::vector<MonkeyLeg> legs;
    // The legs are built only to check the list and are then dropped; the options keep the text
    // itself. A bad list is thus refused here, before the run begins, with the error left to
    // select to fill in.
    if (!parsed.monkeyScenes.empty() && !MonkeyRoute::select(parsed.monkeyScenes, &legs, error)) return false;
    *options = parsed;
    return true;
}

// One fixed text, so the caller has nothing to free. It is not built from the parser's branches:
// an option added or changed there must be edited here by hand, along with its default.
const char* HostOptions::usage() {
    return "usage: game [--headless | --window] [--frames N | --seconds S | --script FILE | --monkey S]\n"
           "            [--seed N] [--monkey-scenes LIST] [--size WxH] [--out DIR] [--assets DIR]\n"
           "            [--storage DIR] [--no-java] [--demo] [--stats]\n"
           "  --headless       no window: an offscreen 640x960 frame (or --size), time stepped per frame\n"
           "  --window         an SDL window (the default when DISPLAY or WAYLAND_DISPLAY is set)\n"
           "  --size WxH       a phone's screen in pixels: headless the frame; in a window its shape,\n"
           "                   scaled down to fit the desktop (default 640x960)\n"
           "  --frames N       run N frames, then quit\n"
           "  --seconds S      run S seconds of app time, then quit\n"
           "  --script FILE    play a tour: wait, tap, drag, tap-node, tap-node-if, back, pause, resume,\n"
           "                   shot, expect-scene, wait-scene, wait-node, expect-log, forbid-log, wait-log\n"
           "                   (until a line with the text is logged), action (a shortcut a screen\n"
           "                   offers, such as tailor-finish-step), expect-photo (the newest album\n"
           "                   photo decodes; a copy goes to --out), held\n"
           "                   fingers: down, move, up (design points, y up), stats (the frame\n"
           "                   statistics so far), memory (textures, programs, nodes, canvases held;\n"
           "                   fails when a repeated pass holds more than the second), repeat N .. end,\n"
           "                   monkey SECONDS SEED [LIST];\n"
           "                   exits 1 when a step fails or a forbidden text was logged\n"
           "  --monkey S       play S seconds of app time of seeded random input (taps, drags, pinches,\n"
           "                   turns, rapid taps, back keys, pauses) scene after scene; prints the frames\n"
           "                   spent in each; exits 1 on a stuck frame loop or scene, an \"OpenGL error\"\n"
           "                   or \"Assert failed\" line (crashes and sanitizer reports end the process)\n"
           "  --seed N         the monkey's seed (default 1): the same seed plays the same input\n"
           "  --monkey-scenes LIST  the monkey's legs, comma-separated: map, tailor (every step) or one\n"
           "                   step (tailor-measure, tailor-style, tailor-fabric, tailor-ironing,\n"
           "                   tailor-cutting, tailor-sewing, tailor-decorating), bag, dress, card, photo\n"
           "  --out DIR        where shot pictures go (made when missing; default: the working folder)\n"
           "  --assets DIR     resource root instead of the assets folder beside the program\n"
           "  --storage DIR    the photo root the desktop services save albums under (default ~/Pictures)\n"
           "  --no-java        do not start the Java VM with the desktop services\n"
           "  --demo           run the built-in demo even when the game library provides the app\n"
           "  --stats          at the end, one line per scene on stage: stats scene=NAME frames=N\n"
           "                   draw_calls=D textures=T frame_ms_p50=X frame_ms_p99=Y texture_mb=M\n"
           "                   (median draw calls and textures per frame, the engine's own CPU time\n"
           "                   per frame without the GL driver's, the most texture memory held)\n";
}

} // namespace host
