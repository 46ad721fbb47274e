#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// The app's audio player: one background music plus sound effects, named as resource files (resolved
/// with FileUtils, UTF-8). A name that resolves to no file, or is empty, plays nothing and changes nothing;
/// a missing file is logged once per name under the tag "audio". Render thread only.
class AudioEngine {
public:
    /// Returned by playEffect when nothing was started (missing or undecodable file). Never a real id,
    /// and neither is kBlockedEffect (all bits set), which callers use for "not played"; both, like any
    /// unknown or finished id, are ignored by stopEffect, pauseEffect and resumeEffect.
    static constexpr unsigned int kNoEffect = 0;
    static constexpr unsigned int kBlockedEffect = ~0u;

    static AudioEngine* getInstance();

    /// Replaces the backend (the old one is closed); forgets the current music and effects, keeps the
    /// volumes and hands them to the new backend. Null restores the default on next use.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    /// The backend in use; the default is SDL2_mixer, which plays nothing when there is no sound device.
    AudioBackend* getBackend();

    /// Stops everything, releases all sound data and closes the device; the player reopens on next use.
    void end();

    void preloadBackgroundMusic(const std::string& file);
    /// Plays `file` as the background music. Asking for the music that is already playing (or paused)
    /// keeps it going from where it is (a paused one resumes); a different one replaces it. When the new
    /// file cannot be played the current music goes on.
    void playBackgroundMusic(const std::string& file, bool loop = false);
    /// Stops the music; with `releaseData` its decoded data is freed too.
    void stopBackgroundMusic(bool releaseData = false);
    /// Pauses music that is playing; anything else is left alone.
    void pauseBackgroundMusic();
    /// Resumes music that pauseBackgroundMusic paused; stopped or never started music stays silent.
    void resumeBackgroundMusic();
    /// Plays the current music again from the start; nothing when no music has been started.
    void rewindBackgroundMusic();
    /// True while a music is loaded (preloaded or played) and not released.
    bool willPlayBackgroundMusic() const;
    /// True while the music is audible (not paused, stopped or run out).
    bool isBackgroundMusicPlaying();
    float getBackgroundMusicVolume() const { return musicVolume_; }
    /// 0 (silent) to 1 (full); values outside are clamped.
    void setBackgroundMusicVolume(float volume);

    /// Plays an effect and returns its id: ids start at 1 and never repeat in a run. `pitch` 1 is
    /// unchanged, `pan` -1 (left) to 1 (right), `gain` 0 to 1. Returns kNoEffect when nothing plays
    /// because the file is missing or undecodable. With no sound device, a real id is still returned.
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    /// Resumes every paused effect, also those paused one by one.
    void resumeAllEffects();
    void preloadEffect(const std::string& file);
    /// Stops every instance of the effect and frees its data.
    void unloadEffect(const std::string& file);
    float getEffectsVolume() const { return effectsVolume_; }
    /// 0 to 1, clamped; scales every effect, also those playing.
    void setEffectsVolume(float volume);

private:
    AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    /// The full path of `file`, or "" (logged once per name) when there is none.
    std::string resolve(const std::string& file);
    void forgetState();
    void pruneFinishedEffects();

    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;

    std::string musicPath_;      // full path of the music last played, "" when none
    std::string preloadedPath_;  // full path of a preloaded music not played yet
    bool musicLoop_ = false;
    bool musicStarted_ = false;  // played and not stopped since (it may have run out)
    bool musicPaused_ = false;

    unsigned int lastEffectId_ = kNoEffect;
    std::map<unsigned int, AudioBackend::Handle> effects_;
    std::unordered_set<std::string> reportedMissing_;
};

} // namespace engine
