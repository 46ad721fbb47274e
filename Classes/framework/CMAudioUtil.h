#pragma once

#include <string>
#include <vector>

namespace engine {
class AudioEngine;
}

/// Background music and sound effects by file name, under the player's four persisted sound switches.
///
/// Music plays while the master ("AllAudio") and music ("BgMusic") switches are on, effects while the master
/// and effect ("EffectMusic") switches are on; the voice switch ("VoiceAudio") sets both volumes to 1 or 0.
/// Absent keys read as on. Every change of a switch is written back and flushed. The music last asked for is
/// remembered, so switching sound back on restarts it. Render thread only.
class CMAudioUtil {
public:
    /// What `playEffect` returns when the switches block the effect: all bits set.
    static constexpr unsigned int kBlockedEffect = ~0u;

    /// The one instance, made on first use with the switches loaded from the settings store.
    static CMAudioUtil* getInstance();

    /// On the engine's audio player; the switches start on until `loadAudioConfig` reads them.
    CMAudioUtil();
    explicit CMAudioUtil(engine::AudioEngine* player);
    virtual ~CMAudioUtil();

    /// Remembers `path` as the music; starts it looped when music may play and it differs from the last one
    /// (the same path keeps the music going). An empty path stops the music.
    void playBackGroundMusic(const std::string& path);
    void preloadBackgroundMusic(const std::string& path);
    void stopBackGroundMusic();
    void pauseBackgroundMusic();
    /// Resumes only while music may play.
    void resumeBackgroundMusic();

    /// Plays an effect at pitch 1, pan 0, gain 1 and returns its id, or kBlockedEffect when effects are off.
    unsigned int playEffect(const std::string& path, bool loop = false);
    /// Plays one of `paths`, chosen at random, once; kBlockedEffect (nothing played) for an empty list.
    unsigned int playRandomEffect(const std::vector<std::string>& paths);
    /// Stops the effect `soundId` first, then as playEffect; kBlockedEffect (nothing stopped) when effects are off.
    unsigned int playEffectWithStop(const std::string& path, bool loop, unsigned int soundId);
    void preloadEffect(const std::string& path);
    void stopEffectBySoundId(unsigned int soundId);
    /// Kept for callers; effects are not tracked by path, so this does nothing.
    void stopEffectByPath(const std::string& path);
    void stopAllEffect();

    /// Toggles the master switch: off stops music and effects, on restarts the remembered music looped.
    void switchAllAudio();
    /// Toggles the voice switch and sets both volumes to match.
    void switchAllAudioByVoice();
    /// Master and voice switches both on; decides the click sounds of layout buttons.
    bool getAudioState() const;

    void closeBgMusic();
    void closeAllEffect();
    void closeAllAudio();
    void openBgMusic();
    void openAllEffect();
    void openAllAudio();
    /// Stops every sound and saves the switches.
    void exitStopAndSaveConfig();

    /// Reads the four switches (absent = on) and sets the volumes from the voice switch.
    void loadAudioConfig();
    /// Writes the four switches and flushes the settings store.
    void saveAudioConfig();

    bool isAllAudioOn() const { return allAudio_; }
    bool isVoiceOn() const { return voice_; }
    bool isMusicOn() const { return music_; }
    bool isEffectOn() const { return effect_; }
    const std::string& getRememberedMusic() const { return musicPath_; }

private:
    bool musicMayPlay() const { return allAudio_ && music_; }
    bool effectsMayPlay() const { return allAudio_ && effect_; }
    void applyVolume();

    bool allAudio_ = true;
    bool voice_ = true;
    bool music_ = true;
    bool effect_ = true;
    engine::AudioEngine* player_;
    std::string musicPath_;
};
