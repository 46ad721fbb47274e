/*
 * Filters requests for music and effects through four switches before they reach the engine's
 * audio player. The switches live in memory, are loaded from UserDefault by loadAudioConfig and
 * are written back after each change. Master, music and effect switches decide whether a sound may
 * start, while the voice switch only changes volume. The path of the requested music is kept even
 * when it may not play, which lets switchAllAudio start it later.
 */
#include "framework/CMAudioUtil.h"

#include <cstdlib>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/platform/UserDefault.h"

namespace {

constexpr int kLogDebug = 3;
constexpr const char* kTag = "CMAudioUtil";

// These names are the stored settings; renaming one makes the saved choice unreachable, and the
// switch then reads as on.
constexpr const char* kAllAudioKey = "AllAudio";
constexpr const char* kVoiceKey = "VoiceAudio";
constexpr const char* kMusicKey = "BgMusic";
constexpr const char* kEffectKey = "EffectMusic";

// playEffect returns either this class's constant or the player's own id, so callers can test both
// failures with one comparison.
static_assert(CMAudioUtil::kBlockedEffect == engine::AudioEngine::kBlockedEffect,
              "blocked effects and the player's 'not played' id must agree");

} // namespace

CMAudioUtil* CMAudioUtil::getInstance() {
    // The static initialiser runs once, and the switches are loaded before any caller receives the
    // pointer.
    static CMAudioUtil* instance = [] {
        auto* made = new CMAudioUtil();
        made->loadAudioConfig();
        return made;
    }();
    return instance;
}

CMAudioUtil::CMAudioUtil() : CMAudioUtil(engine::AudioEngine::getInstance()) {}

CMAudioUtil::CMAudioUtil(engine::AudioEngine* player) : player_(player) {}

CMAudioUtil::~CMAudioUtil() = default;

// The path is stored before the switches are checked, so a request made while the master switch is
// off is still known when switchAllAudio turns sound on.
void CMAudioUtil::playBackGroundMusic(const std::string& path) {
    bool same = path == musicPath_;
    if (!same) musicPath_ = path;
    if (!musicMayPlay()) return;
    if (musicPath_.empty()) {
        player_->stopBackgroundMusic();
    } else if (!same) {
        player_->stopBackgroundMusic();
        player_->playBackgroundMusic(musicPath_, true);
    }
}

void CMAudioUtil::preloadBackgroundMusic(const std::string& path) { player_->preloadBackgroundMusic(path); }

void CMAudioUtil::stopBackGroundMusic() { player_->stopBackgroundMusic(false); }

void CMAudioUtil::pauseBackgroundMusic() { player_->pauseBackgroundMusic(); }

void CMAudioUtil::resumeBackgroundMusic() {
    if (musicMayPlay()) player_->resumeBackgroundMusic();
}

unsigned int CMAudioUtil::playEffect(const std::string& path, bool loop) {
    if (!effectsMayPlay()) return kBlockedEffect;
    return player_->playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

unsigned int CMAudioUtil::playRandomEffect(const std::vector<std::string>& paths) {
    if (paths.empty()) return kBlockedEffect;
    // Taking the remainder in unsigned arithmetic keeps the index within the list: a random value
    // of 17 with 5 paths gives index 2. The empty list has to be turned away first, since a
    // remainder by zero is undefined.
    int index = static_cast<int>(static_cast<unsigned long>(std::rand()) % paths.size());
    engine::androidLog(kLogDebug, kTag, "================>index:%d", index);
    return playEffect(paths[static_cast<std::size_t>(index)], false);
}

// The switches are checked before the old effect is stopped, so a blocked call leaves the player
// untouched.
unsigned int CMAudioUtil::playEffectWithStop(const std::string& path, bool loop, unsigned int soundId) {
    if (!effectsMayPlay()) return kBlockedEffect;
    player_->stopEffect(soundId);
    return player_->playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

void CMAudioUtil::preloadEffect(const std::string& path) { player_->preloadEffect(path); }

void CMAudioUtil::stopEffectBySoundId(unsigned int soundId) { player_->stopEffect(soundId); }

void CMAudioUtil::stopEffectByPath(const std::string&) {}

void CMAudioUtil::stopAllEffect() { player_->stopAllEffects(); }

void CMAudioUtil::switchAllAudio() {
    allAudio_ = !allAudio_;
    if (allAudio_) {
        // The music switch is not consulted here: the master switch alone brings the music back.
        player_->playBackgroundMusic(musicPath_, true);
    } else {
        player_->stopBackgroundMusic();
        player_->stopAllEffects();
    }
    saveAudioConfig();
}

void CMAudioUtil::switchAllAudioByVoice() {
    voice_ = !voice_;
    applyVolume();
    saveAudioConfig();
}

bool CMAudioUtil::getAudioState() const { return allAudio_ && voice_; }

// Forgetting the path makes the next playBackGroundMusic count even the same track as new, so it
// is started and not taken as already running.
void CMAudioUtil::closeBgMusic() {
    player_->stopBackgroundMusic();
    musicPath_.clear();
    music_ = false;
    saveAudioConfig();
}

void CMAudioUtil::closeAllEffect() {
    player_->stopAllEffects();
    effect_ = false;
    saveAudioConfig();
}

void CMAudioUtil::closeAllAudio() {
    closeBgMusic();
    closeAllEffect();
    allAudio_ = false;
    saveAudioConfig();
}

// Changes and saves the switch without touching the player; nothing starts to sound here.
void CMAudioUtil::openBgMusic() {
    music_ = true;
    saveAudioConfig();
}

void CMAudioUtil::openAllEffect() {
    effect_ = true;
    saveAudioConfig();
}

void CMAudioUtil::openAllAudio() {
    allAudio_ = true;
    openBgMusic();
    openAllEffect();
    saveAudioConfig();
}

void CMAudioUtil::exitStopAndSaveConfig() {
    player_->stopAllEffects();
    player_->stopBackgroundMusic();
    saveAudioConfig();
}

void CMAudioUtil::loadAudioConfig() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    allAudio_ = settings->getBoolForKey(kAllAudioKey, true);
    voice_ = settings->getBoolForKey(kVoiceKey, true);
    music_ = settings->getBoolForKey(kMusicKey, true);
    effect_ = settings->getBoolForKey(kEffectKey, true);
    applyVolume();
}

void CMAudioUtil::saveAudioConfig() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setBoolForKey(kAllAudioKey, allAudio_);
    settings->setBoolForKey(kVoiceKey, voice_);
    settings->setBoolForKey(kMusicKey, music_);
    settings->setBoolForKey(kEffectKey, effect_);
    settings->flush();
}

// Muting by volume leaves playback running: with the voice switch off, music goes on at volume 0
// and effects still receive ids.
void CMAudioUtil::applyVolume() {
    float volume = voice_ ? 1.0f : 0.0f;
    player_->setBackgroundMusicVolume(volume);
    player_->setEffectsVolume(volume);
}
