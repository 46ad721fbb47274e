/*
 * Logs the commands it receives with their arguments, and simulates just enough playback state to
 * answer queries. Paths in failing_ make preload and play calls report failure, but the call is
 * logged all the same. No sound runs out by itself: an effect stays active until it is stopped,
 * passed to finishEffect, or dropped by closeDevice.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace engine {

std::vector<RecordingAudioBackend::Call> RecordingAudioBackend::callsNamed(const std::string& name) const {
    std::vector<Call> out;
    for (const Call& call : calls_) {
        if (call.name == name) out.push_back(call);
    }
    return out;
}

int RecordingAudioBackend::count(const std::string& name) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [&name](const Call& call) { return call.name == name; }));
}

// Returns the new entry so that the caller can fill in its arguments; callers finish with it
// before recording again.
RecordingAudioBackend::Call& RecordingAudioBackend::record(const std::string& name) {
    calls_.push_back(Call{});
    calls_.back().name = name;
    return calls_.back();
}

// Acts as the effect running out, so nothing is logged here; stopEffect logs its own call and then
// shares this cleanup.
void RecordingAudioBackend::finishEffect(Handle handle) {
    activeEffects_.erase(handle);
    pausedEffects_.erase(handle);
}

bool RecordingAudioBackend::openDevice() {
    record("openDevice");
    return true;
}

// The call log, the handed-out handles and the handle counter survive, so effects played after a
// reopening get new handles.
void RecordingAudioBackend::closeDevice() {
    record("closeDevice");
    musicPath_.clear();
    musicPlaying_ = musicPaused_ = false;
    activeEffects_.clear();
    pausedEffects_.clear();
}

bool RecordingAudioBackend::preloadMusic(const std::string& path) {
    record("preloadMusic").path = path;
    return failing_.count(path) == 0;
}

void RecordingAudioBackend::unloadMusic() {
    record("unloadMusic");
    musicPath_.clear();
    musicPlaying_ = musicPaused_ = false;
}

bool RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    Call& call = record("playMusic");
    call.path = path;
    call.loop = loop;
    // A failed start leaves the previous music and its flags untouched.
    if (failing_.count(path)) return false;
    musicPath_ = path;
    musicPlaying_ = true;
    musicPaused_ = false;
    return true;
}

void RecordingAudioBackend::stopMusic() {
    record("stopMusic");
    // Unlike unloadMusic, this keeps musicPath_.
    musicPlaying_ = musicPaused_ = false;
}

void RecordingAudioBackend::pauseMusic() {
    record("pauseMusic");
    // musicPlaying_ stays true during a pause; the two flags together tell paused from stopped.
    if (musicPlaying_) musicPaused_ = true;
}

void RecordingAudioBackend::resumeMusic() {
    record("resumeMusic");
    musicPaused_ = false;
}

void RecordingAudioBackend::setMusicVolume(float volume) { record("setMusicVolume").volume = volume; }

bool RecordingAudioBackend::preloadEffect(const std::string& path) {
    record("preloadEffect").path = path;
    return failing_.count(path) == 0;
}

void RecordingAudioBackend::unloadEffect(const std::string& path) { record("unloadEffect").path = path; }

AudioBackend::Handle RecordingAudioBackend::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                                       float gain) {
    Call& call = record("playEffect");
    call.path = path;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // The logged call keeps its default handle here, and no handle is used up.
    if (failing_.count(path)) return kNoHandle;
    if (++lastHandle_ == kNoHandle) ++lastHandle_;
    call.handle = lastHandle_;
    handedOut_.push_back(lastHandle_);
    activeEffects_.insert(lastHandle_);
    return lastHandle_;
}

void RecordingAudioBackend::stopEffect(Handle handle) {
    record("stopEffect").handle = handle;
    finishEffect(handle);
}

void RecordingAudioBackend::pauseEffect(Handle handle) {
    record("pauseEffect").handle = handle;
    // Only active effects can be paused, which keeps pausedEffects_ a subset of activeEffects_.
    if (activeEffects_.count(handle)) pausedEffects_.insert(handle);
}

void RecordingAudioBackend::resumeEffect(Handle handle) {
    record("resumeEffect").handle = handle;
    pausedEffects_.erase(handle);
}

// A paused effect still counts as active.
bool RecordingAudioBackend::isEffectActive(Handle handle) const { return activeEffects_.count(handle) > 0; }

void RecordingAudioBackend::stopAllEffects() {
    record("stopAllEffects");
    activeEffects_.clear();
    pausedEffects_.clear();
}

void RecordingAudioBackend::pauseAllEffects() {
    record("pauseAllEffects");
    pausedEffects_ = activeEffects_;
}

void RecordingAudioBackend::resumeAllEffects() {
    record("resumeAllEffects");
    pausedEffects_.clear();
}

void RecordingAudioBackend::setEffectsVolume(float volume) { record("setEffectsVolume").volume = volume; }

} // namespace engine
