#pragma once

#include <cstdint>
#include <string>

namespace host {

/// The host's command line.
struct HostOptions {
    bool headless = false;
    /// Frames to run before quitting, or -1; `seconds` likewise (converted at the frame interval).
    long frames = -1;
    double seconds = -1.0;
    /// The screen's size in pixels: headless the frame, in a window its shape (scaled down to fit the
    /// desktop) when `sizeGiven`.
    int width = 640;
    int height = 960;
    bool sizeGiven = false;
    std::string script;
    /// --monkey: seconds of app time of seeded random input over the scenes (Monkey), or -1; its seed and
    /// the scenes it visits (leg names or groups, comma-separated; empty for all).
    double monkeySeconds = -1.0;
    std::uint64_t seed = 1;
    std::string monkeyScenes;
    std::string outDir = ".";
    std::string assets;
    /// The photo root the desktop services save albums under; empty keeps their default (~/Pictures).
    std::string storage;
    bool noJava = false;
    /// Runs the built-in demo even when the game library has an entry point.
    bool demo = false;
    /// Prints frame statistics per scene when the run ends (see FrameStats).
    bool stats = false;
    bool help = false;

    /// Parses `argv`; without --headless or --window the mode follows `hasDisplay`. False with `error`
    /// naming the bad argument.
    static bool parse(int argc, const char* const argv[], bool hasDisplay, HostOptions* options,
                      std::string* error);
    static const char* usage();
};

} // namespace host
