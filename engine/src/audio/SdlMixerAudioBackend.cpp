/*
 * Plays music and effects through SDL_mixer, with all state held in one private Impl. The device
 * opens on the first preload, play or explicit open; if that fails it stays off until closeDevice
 * resets it, and the null fallback answers preload and play calls meanwhile. Impl owns at most one
 * current and one preloaded track, plus a cache of decoded chunks by path. Effect handles are
 * matched to mixer channels through a table indexed by channel number.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
// At 44100 Hz a buffer of 1024 samples lasts about 23 ms, so a new sound may wait about that long
// to be heard.
constexpr int kChunkSamples = 1024;
constexpr int kInitialChannels = 16;
// The channel count doubles on demand: 16, 32, 64, 128, 256.
constexpr int kMaxChannels = 256;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int mixerVolume(float volume) {
    float clamped = std::min(1.0f, std::max(0.0f, volume));
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

// There is no destructor, and a copy shares the raw pointer. Whoever moves a track between slots
// must leave exactly one holder to call release.
struct LoadedMusic {
    std::string path;
    Mix_Music* music = nullptr;

    void release() {
        if (music) Mix_FreeMusic(music);
        music = nullptr;
        path.clear();
    }
};

// Which effect a mixer channel plays. A channel is reused once its effect ends, so a handle is live only
// while its channel still names it and is still playing.
struct Channel {
    AudioBackend::Handle owner = AudioBackend::kNoHandle;
    // Kept so that setEffectsVolume can work out the channel volume again while the effect plays.
    float gain = 1.0f;
    // Borrowed from the chunk cache; unloadEffect uses it to find the channels playing a chunk.
    Mix_Chunk* chunk = nullptr;
};

} // namespace

struct SdlMixerAudioBackend::Impl {
    // Closed allows an attempt to open; Failed blocks further attempts until close() returns the
    // state to Closed.
    enum class Device { Closed, Open, Failed };

    Device device = Device::Closed;
    // Survives close(), so one backend object logs a missing device once however often it retries.
    bool failureLogged = false;
    NullAudioBackend fallback;

    // Both volumes are remembered while the device is closed: ensureOpen applies the music volume,
    // and playEffect applies the effects volume to each sound.
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
    LoadedMusic current;
    LoadedMusic preloaded;

    std::unordered_map<std::string, Mix_Chunk*> chunks;
    std::vector<Channel> channels;
    std::set<std::string> reportedUndecodable;
    Handle lastHandle = kNoHandle;

    bool ensureOpen() {
        if (device == Device::Open) return true;
        if (device == Device::Failed) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            fail(SDL_GetError());
            return false;
        }
        // Only MP3 needs a decoder library here; WAV is built in, so a missing one is not fatal.
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
            // Copied before the shutdown calls below, which may overwrite SDL's error text.
            std::string reason = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            fail(reason.c_str());
            return false;
        }
        // Sized by what the mixer really allocated, so each table index is a valid channel number.
        channels.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), Channel{});
        Mix_VolumeMusic(mixerVolume(musicVolume));
        device = Device::Open;
        return true;
    }

    void fail(const char* reason) {
        device = Device::Failed;
        if (!failureLogged) {
            ENGINE_LOG_WARN("audio", "no sound device (%s); sound is off", reason);
            failureLogged = true;
        }
    }

    void close() {
        if (device == Device::Open) {
            // Sounds are halted before their data is freed, and the data is freed while the mixer
            // is still open. The shutdown calls then undo ensureOpen in reverse order.
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            current.release();
            preloaded.release();
            for (auto& entry : chunks) Mix_FreeChunk(entry.second);
            chunks.clear();
            channels.clear();
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        device = Device::Closed;
    }

    void reportUndecodable(const std::string& path) {
        if (reportedUndecodable.insert(path).second) {
            ENGINE_LOG_WARN("audio", "sound file broken: %s: cannot decode it: %s", path.c_str(), Mix_GetError());
        }
    }

    Mix_Music* loadMusic(const std::string& path) {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) reportUndecodable(path);
        return music;
    }

    // Decodes a path once and serves later plays from the cache. A failure is not cached, so the
    // next request tries the file again, though the warning is not repeated.
    Mix_Chunk* chunkFor(const std::string& path) {
        auto found = chunks.find(path);
        if (found != chunks.end()) return found->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            reportUndecodable(path);
            return nullptr;
        }
        chunks.emplace(path, chunk);
        return chunk;
    }

    // Mix_Playing also counts paused channels, so a paused effect can still be found, resumed or
    // stopped. A handle that has ended yields -1, even if its channel now plays something else.
    int channelOf(Handle handle) const {
        if (device != Device::Open || handle == kNoHandle) return -1;
        for (size_t c = 0; c < channels.size(); ++c) {
            if (channels[c].owner == handle && Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
        }
        return -1;
    }

    // Takes the first idle channel. If all 16 are busy, the mixer is asked for 32 and channel 16,
    // the first new one, is returned. The result is -1 at the limit or when the mixer grants no
    // more.
    int freeChannel() {
        for (size_t c = 0; c < channels.size(); ++c) {
            if (!Mix_Playing(static_cast<int>(c))) return static_cast<int>(c);
        }
        if (channels.size() >= static_cast<size_t>(kMaxChannels)) return -1;
        size_t first = channels.size();
        channels.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(first * 2))));
        return channels.size() > first ? static_cast<int>(first) : -1;
    }

    Handle nextHandle() {
        if (++lastHandle == kNoHandle) ++lastHandle;
        return lastHandle;
    }
};

SdlMixerAudioBackend::SdlMixerAudioBackend() : impl_(std::make_unique<Impl>()) {}

// Impl holds raw mixer pointers that its own destructor would not free.
SdlMixerAudioBackend::~SdlMixerAudioBackend() { impl_->close(); }

// False until an attempt to open has actually failed.
bool SdlMixerAudioBackend::isSilent() const { return impl_->device == Impl::Device::Failed; }

bool SdlMixerAudioBackend::openDevice() { return impl_->ensureOpen(); }

void SdlMixerAudioBackend::closeDevice() { impl_->close(); }

bool SdlMixerAudioBackend::preloadMusic(const std::string& path) {
    if (!impl_->ensureOpen()) return impl_->fallback.preloadMusic(path);
    if (path == impl_->current.path || path == impl_->preloaded.path) return true;
    Mix_Music* music = impl_->loadMusic(path);
    if (!music) return false;
    // The earlier preload is dropped only after the new file has loaded, so a failure leaves it
    // usable.
    impl_->preloaded.release();
    impl_->preloaded = {path, music};
    return true;
}

void SdlMixerAudioBackend::unloadMusic() {
    if (impl_->device != Impl::Device::Open) return;
    Mix_HaltMusic();
    impl_->current.release();
    impl_->preloaded.release();
}

bool SdlMixerAudioBackend::playMusic(const std::string& path, bool loop) {
    if (!impl_->ensureOpen()) return impl_->fallback.playMusic(path, loop);
    Impl& d = *impl_;
    if (path != d.current.path) {
        // The next track is obtained before the current one is halted, so a file that cannot be
        // loaded does not interrupt the music.
        LoadedMusic next;
        if (path == d.preloaded.path) {
            // Swapping with an empty slot clears preloaded, so the track is not freed twice.
            std::swap(next, d.preloaded);
        } else {
            next.music = d.loadMusic(path);
            if (!next.music) return false;
            next.path = path;
        }
        Mix_HaltMusic();
        d.current.release();
        d.current = next;
    }
    // The mixer plays a count of 1 once and -1 forever.
    if (Mix_PlayMusic(d.current.music, loop ? -1 : 1) != 0) {
        d.reportUndecodable(path);
        return false;
    }
    return true;
}

void SdlMixerAudioBackend::stopMusic() {
    if (impl_->device == Impl::Device::Open) Mix_HaltMusic();
}

void SdlMixerAudioBackend::pauseMusic() {
    if (impl_->device == Impl::Device::Open) Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
    if (impl_->device == Impl::Device::Open) Mix_ResumeMusic();
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
    // Mix_PlayingMusic stays true during a pause, hence the separate check.
    return impl_->device == Impl::Device::Open && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    impl_->musicVolume = volume;
    if (impl_->device == Impl::Device::Open) Mix_VolumeMusic(mixerVolume(volume));
}

bool SdlMixerAudioBackend::preloadEffect(const std::string& path) {
    if (!impl_->ensureOpen()) return impl_->fallback.preloadEffect(path);
    return impl_->chunkFor(path) != nullptr;
}

void SdlMixerAudioBackend::unloadEffect(const std::string& path) {
    Impl& d = *impl_;
    if (d.device != Impl::Device::Open) return;
    auto found = d.chunks.find(path);
    if (found == d.chunks.end()) return;
    // Entries for this chunk are cleared even if their sound has ended, so that no channel keeps a
    // pointer to freed memory.
    for (size_t c = 0; c < d.channels.size(); ++c) {
        if (d.channels[c].chunk != found->second) continue;
        Mix_HaltChannel(static_cast<int>(c));
        d.channels[c] = Channel{};
    }
    Mix_FreeChunk(found->second);
    d.chunks.erase(found);
}

AudioBackend::Handle SdlMixerAudioBackend::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                                      float gain) {
    if (!impl_->ensureOpen()) return impl_->fallback.playEffect(path, loop, pitch, pan, gain);
    Impl& d = *impl_;
    Mix_Chunk* chunk = d.chunkFor(path);
    if (!chunk) return kNoHandle;
    int channel = d.freeChannel();
    if (channel < 0) return kNoHandle;  // every one of kMaxChannels busy: drop the sound

    // Volume and panning go on the channel before it starts, so no sample plays at a stale setting.
    Mix_Volume(channel, mixerVolume(gain * d.effectsVolume));
    float p = std::min(1.0f, std::max(-1.0f, pan));
    // The side panned away from fades while the other stays full: pan 0 gives 255 and 255, pan 0.5
    // gives 128 and 255, pan -1 gives 255 and 0.
    auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - p)));
    auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(channel, left, right);
    // For effects the count means extra repeats, so 0 plays once, unlike the 1 used for music.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return kNoHandle;

    Handle handle = d.nextHandle();
    // Overwriting the entry retires the handle of the effect that used this channel before.
    d.channels[static_cast<size_t>(channel)] = Channel{handle, gain, chunk};
    return handle;
}

void SdlMixerAudioBackend::stopEffect(Handle handle) {
    int channel = impl_->channelOf(handle);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    impl_->channels[static_cast<size_t>(channel)] = Channel{};
}

void SdlMixerAudioBackend::pauseEffect(Handle handle) {
    int channel = impl_->channelOf(handle);
    if (channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioBackend::resumeEffect(Handle handle) {
    int channel = impl_->channelOf(handle);
    if (channel >= 0) Mix_Resume(channel);
}

bool SdlMixerAudioBackend::isEffectActive(Handle handle) const { return impl_->channelOf(handle) >= 0; }

void SdlMixerAudioBackend::stopAllEffects() {
    if (impl_->device != Impl::Device::Open) return;
    Mix_HaltChannel(-1);
    std::fill(impl_->channels.begin(), impl_->channels.end(), Channel{});
}

void SdlMixerAudioBackend::pauseAllEffects() {
    if (impl_->device == Impl::Device::Open) Mix_Pause(-1);
}

void SdlMixerAudioBackend::resumeAllEffects() {
    if (impl_->device == Impl::Device::Open) Mix_Resume(-1);
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    Impl& d = *impl_;
    d.effectsVolume = volume;
    if (d.device != Impl::Device::Open) return;
    for (size_t c = 0; c < d.channels.size(); ++c) {
        // Each effect keeps its own share: gain 0.5 at volume 0.5 gives 0.25, a mixer volume of
        // 32.
        if (d.channels[c].owner != kNoHandle) Mix_Volume(static_cast<int>(c), mixerVolume(d.channels[c].gain * volume));
    }
}

} // namespace engine
