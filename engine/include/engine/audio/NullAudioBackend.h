#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Accepts every call and plays nothing; for machines without a sound device. Every file "decodes",
/// every effect gets a fresh handle, and nothing is ever reported as playing.
class NullAudioBackend : public AudioBackend {
public:
    bool openDevice() override { return true; }
    void closeDevice() override {}

    bool preloadMusic(const std::string&) override { return true; }
    void unloadMusic() override {}
    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void setMusicVolume(float) override {}

    bool preloadEffect(const std::string&) override { return true; }
    void unloadEffect(const std::string&) override {}
    Handle playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(Handle) override {}
    void pauseEffect(Handle) override {}
    void resumeEffect(Handle) override {}
    bool isEffectActive(Handle) const override { return false; }
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float) override {}

private:
    Handle lastHandle_ = kNoHandle;
};

} // namespace engine
