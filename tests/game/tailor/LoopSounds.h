#pragma once

// What the recording sound player says about a step's looping sounds.
#include <string>

#include "engine/audio/RecordingAudioBackend.h"

namespace tailortest {

/// Looped effects whose file name contains `part` that are still playing.
inline int activeLoops(const engine::RecordingAudioBackend& audio, const std::string& part) {
    int active = 0;
    for (const engine::RecordingAudioBackend::Call& call : audio.callsNamed("playEffect")) {
        if (call.loop && call.path.find(part) != std::string::npos && audio.isEffectActive(call.handle)) ++active;
    }
    return active;
}

/// Looped effects whose file name contains `part` started so far.
inline int startedLoops(const engine::RecordingAudioBackend& audio, const std::string& part) {
    int started = 0;
    for (const engine::RecordingAudioBackend::Call& call : audio.callsNamed("playEffect")) {
        if (call.loop && call.path.find(part) != std::string::npos) ++started;
    }
    return started;
}

} // namespace tailortest
