#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Plays through SDL2_mixer (WAV and MP3, among others). The device opens on the first call that needs it;
/// when it cannot be opened the backend logs once and from then on behaves as NullAudioBackend.
/// Decoded effects stay cached by path until unloadEffect or closeDevice. Pitch is not supported by the
/// mixer and is ignored.
class SdlMixerAudioBackend : public AudioBackend {
public:
    SdlMixerAudioBackend();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    /// True after the device failed to open: everything is accepted and nothing plays.
    bool isSilent() const;

    bool openDevice() override;
    void closeDevice() override;

    bool preloadMusic(const std::string& path) override;
    void unloadMusic() override;
    bool playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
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
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
