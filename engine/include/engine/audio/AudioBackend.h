#pragma once

#include <string>

namespace engine {

/// What actually makes sound: one music channel plus any number of effects. Paths are full paths, already
/// resolved by the caller. All calls come from the render thread.
class AudioBackend {
public:
    /// Names one playing effect. Unique for the backend's life; kNoHandle means nothing is playing.
    using Handle = unsigned int;
    static constexpr Handle kNoHandle = 0;

    virtual ~AudioBackend() = default;

    /// Opens the sound device; false (and one log line) when there is none. Backends may open lazily.
    virtual bool openDevice() = 0;
    /// Stops everything, releases every loaded sound and closes the device. A later call may reopen it.
    virtual void closeDevice() = 0;

    /// Decodes a music ahead of time; false when the file cannot be decoded.
    virtual bool preloadMusic(const std::string& path) = 0;
    /// Stops the music and releases every decoded music.
    virtual void unloadMusic() = 0;
    /// Replaces the current music and plays it from the start; false leaves the current music as it was.
    virtual bool playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// True while music is audible: started, not paused, not stopped, not run out.
    virtual bool isMusicPlaying() const = 0;
    /// 0 (silent) to 1 (full).
    virtual void setMusicVolume(float volume) = 0;

    /// Decodes an effect ahead of time and keeps it until unloaded; false when it cannot be decoded.
    virtual bool preloadEffect(const std::string& path) = 0;
    /// Stops every instance of that effect and releases its data.
    virtual void unloadEffect(const std::string& path) = 0;
    /// Plays an effect; `pitch` 1 is unchanged, `pan` -1 (left) to 1 (right), `gain` 0 to 1.
    /// Returns kNoHandle when the file cannot be decoded.
    virtual Handle playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    /// Handles that no longer play (stopped, run out, reused) are ignored.
    virtual void stopEffect(Handle handle) = 0;
    virtual void pauseEffect(Handle handle) = 0;
    virtual void resumeEffect(Handle handle) = 0;
    /// True while the effect is playing or paused.
    virtual bool isEffectActive(Handle handle) const = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    /// 0 to 1; scales every effect's gain, also of effects already playing.
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace engine
