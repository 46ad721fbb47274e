#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// A test double: keeps every call with its arguments in order and acts out the state a real player
/// would have (music playing or paused, effects active until stopped), without making a sound.
/// Queries (isMusicPlaying, isEffectActive) are not recorded.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Call {
        std::string name;           // the backend function, e.g. "playEffect"
        std::string path;           // for calls that take one
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        float volume = 0.0f;        // for the volume setters
        Handle handle = kNoHandle;  // passed in, or handed out by playEffect
    };

    const std::vector<Call>& calls() const { return calls_; }
    /// The calls of one backend function, in order.
    std::vector<Call> callsNamed(const std::string& name) const;
    int count(const std::string& name) const;
    /// Every handle playEffect handed out, in order.
    const std::vector<Handle>& handedOut() const { return handedOut_; }
    void clearCalls() { calls_.clear(); }

    /// Makes loading or playing `path` fail, as an undecodable file would.
    void failPath(const std::string& path) { failing_.insert(path); }
    /// Acts out the music or an effect running out by itself.
    void finishMusic() { musicPlaying_ = false; }
    void finishEffect(Handle handle);

    const std::string& musicPath() const { return musicPath_; }
    bool isMusicPaused() const { return musicPaused_; }
    bool isEffectPaused(Handle handle) const { return pausedEffects_.count(handle) > 0; }

    bool openDevice() override;
    void closeDevice() override;

    bool preloadMusic(const std::string& path) override;
    void unloadMusic() override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_ && !musicPaused_; }
    void setMusicVolume(float volume) override;

    bool preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    Handle playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(Handle handle) override;
    void pauseEffect(Handle handle) override;
    void resumeEffect(Handle handle) override;
    bool isEffectActive(Handle handle) const override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

private:
    Call& record(const std::string& name);

    std::vector<Call> calls_;
    std::vector<Handle> handedOut_;
    std::set<std::string> failing_;
    std::string musicPath_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    std::set<Handle> activeEffects_;
    std::set<Handle> pausedEffects_;
    Handle lastHandle_ = kNoHandle;
};

} // namespace engine
