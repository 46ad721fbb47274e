/*
 * Resolves sound names to full paths and drives one replaceable backend, while keeping the state
 * that callers see: the current music, whether it was started or paused, and a table from public
 * effect ids to backend handles. The backend is built on first need, and the volumes live here so
 * that each new backend receives them. A request to play changes the music state or the effect
 * table only once the backend has accepted it.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// A NaN comes out as low, because max keeps its first argument when the comparison is false.
float clamp(float value, float low, float high) { return std::min(high, std::max(low, value)); }

} // namespace

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

// Handles belong to the backend that issued them, so the effect table and music state go with the
// old one. Null is accepted: getBackend then builds the default when next needed.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend_) backend_->closeDevice();
    backend_ = std::move(backend);
    forgetState();
    reportedMissing_.clear();
    if (backend_) {
        backend_->setMusicVolume(musicVolume_);
        backend_->setEffectsVolume(effectsVolume_);
    }
}

AudioBackend* AudioEngine::getBackend() {
    if (!backend_) {
        // The mixer opens its device only when first asked to play, and goes silent when there is none.
        backend_ = std::make_unique<SdlMixerAudioBackend>();
        backend_->setMusicVolume(musicVolume_);
        backend_->setEffectsVolume(effectsVolume_);
    }
    return backend_.get();
}

// Keeps the backend object and both volumes, so sound can be played again afterwards.
void AudioEngine::end() {
    if (backend_) {
        backend_->stopAllEffects();
        backend_->stopMusic();
        backend_->unloadMusic();
        backend_->closeDevice();
    }
    forgetState();
    reportedMissing_.clear();
}

void AudioEngine::forgetState() {
    musicPath_.clear();
    preloadedPath_.clear();
    musicLoop_ = false;
    musicStarted_ = false;
    musicPaused_ = false;
    effects_.clear();
    // lastEffectId_ stays: ids never repeat in a run, whatever backend comes next.
}

// Returns an empty path for an empty or unknown name. Each missing name is logged once, until end
// or setBackend clears the set.
std::string AudioEngine::resolve(const std::string& file) {
    if (file.empty()) return {};
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty() && reportedMissing_.insert(file).second) {
        ENGINE_LOG_WARN("audio", "sound file not found: %s", file.c_str());
    }
    return path;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    std::string path = resolve(file);
    if (path.empty() || path == musicPath_) return;
    if (getBackend()->preloadMusic(path)) preloadedPath_ = path;
}

// Asking for the track that is already current resumes it if paused and leaves it alone if
// playing; in both cases loop is ignored. If it has run out, it starts again from the top.
void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    std::string path = resolve(file);
    if (path.empty()) return;
    AudioBackend* backend = getBackend();
    if (path == musicPath_ && musicStarted_) {
        if (musicPaused_) {
            backend->resumeMusic();
            musicPaused_ = false;
            return;
        }
        if (backend->isMusicPlaying()) return;
    }
    if (!backend->playMusic(path, loop)) return;
    musicPath_ = path;
    // The preloaded track has now become the current one.
    if (preloadedPath_ == path) preloadedPath_.clear();
    musicLoop_ = loop;
    musicStarted_ = true;
    musicPaused_ = false;
}

// Without releaseData the path stays, so willPlayBackgroundMusic still answers true, and a later
// play of that file starts it afresh.
void AudioEngine::stopBackgroundMusic(bool releaseData) {
    AudioBackend* backend = getBackend();
    backend->stopMusic();
    musicStarted_ = false;
    musicPaused_ = false;
    if (releaseData) {
        backend->unloadMusic();
        musicPath_.clear();
        preloadedPath_.clear();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    if (!musicStarted_ || musicPaused_) return;
    AudioBackend* backend = getBackend();
    // A track that ran out must not be marked paused, or the next play request would try to resume
    // it instead of restarting it.
    if (!backend->isMusicPlaying()) return;
    backend->pauseMusic();
    musicPaused_ = true;
}

void AudioEngine::resumeBackgroundMusic() {
    if (!musicStarted_ || !musicPaused_) return;
    getBackend()->resumeMusic();
    musicPaused_ = false;
}

void AudioEngine::rewindBackgroundMusic() {
    if (!musicStarted_ || musicPath_.empty()) return;
    if (getBackend()->playMusic(musicPath_, musicLoop_)) musicPaused_ = false;
}

bool AudioEngine::willPlayBackgroundMusic() const { return !musicPath_.empty() || !preloadedPath_.empty(); }

// The flag is tested first, so asking before any music has started does not create a backend.
bool AudioEngine::isBackgroundMusicPlaying() { return musicStarted_ && getBackend()->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clamp(volume, 0.0f, 1.0f);
    getBackend()->setMusicVolume(musicVolume_);
}

void AudioEngine::pruneFinishedEffects() {
    AudioBackend* backend = getBackend();
    for (auto it = effects_.begin(); it != effects_.end();) {
        it = backend->isEffectActive(it->second) ? std::next(it) : effects_.erase(it);
    }
}

unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    std::string path = resolve(file);
    if (path.empty()) return kNoEffect;
    // Effects that ran out are dropped here, so the table stays as small as what plays.
    pruneFinishedEffects();
    AudioBackend::Handle handle =
        getBackend()->playEffect(path, loop, pitch, clamp(pan, -1.0f, 1.0f), clamp(gain, 0.0f, 1.0f));
    if (handle == AudioBackend::kNoHandle) return kNoEffect;
    // An id is used up only for a sound that started. The loop steps past both reserved values,
    // even if they are neighbours or the counter wraps.
    do {
        ++lastEffectId_;
    } while (lastEffectId_ == kNoEffect || lastEffectId_ == kBlockedEffect);
    effects_[lastEffectId_] = handle;
    return lastEffectId_;
}

// Unknown, stopped or pruned ids are ignored, so callers may keep an id after its sound has ended.
void AudioEngine::stopEffect(unsigned int id) {
    auto found = effects_.find(id);
    if (found == effects_.end()) return;
    getBackend()->stopEffect(found->second);
    effects_.erase(found);
}

void AudioEngine::pauseEffect(unsigned int id) {
    auto found = effects_.find(id);
    if (found != effects_.end()) getBackend()->pauseEffect(found->second);
}

void AudioEngine::resumeEffect(unsigned int id) {
    auto found = effects_.find(id);
    if (found != effects_.end()) getBackend()->resumeEffect(found->second);
}

void AudioEngine::stopAllEffects() {
    getBackend()->stopAllEffects();
    effects_.clear();
}

void AudioEngine::pauseAllEffects() { getBackend()->pauseAllEffects(); }

void AudioEngine::resumeAllEffects() { getBackend()->resumeAllEffects(); }

void AudioEngine::preloadEffect(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty()) getBackend()->preloadEffect(path);
}

void AudioEngine::unloadEffect(const std::string& file) {
    std::string path = resolve(file);
    if (!path.empty()) getBackend()->unloadEffect(path);
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clamp(volume, 0.0f, 1.0f);
    getBackend()->setEffectsVolume(effectsVolume_);
}

} // namespace engine
