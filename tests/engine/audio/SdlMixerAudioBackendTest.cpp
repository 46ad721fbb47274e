/*
 * Exercises the mixer backend with a generated tone on a driver that needs no hardware. The
 * fixture picks the driver and then writes the tone to a scratch folder, and each test constructs
 * its own backend and follows the handles it returns. The driver name lives in the process
 * environment, which outlasts a test, so the test that replaces it puts the old value back.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/audio/ScratchDir.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Emits the low byte first, so 22050 (0x5622) in four bytes becomes 22 56 00 00. `bytes` must not
// exceed 4, since shifting a 32-bit value by 32 or more is undefined.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A quarter second of a 440 Hz tone as 16-bit mono PCM in a RIFF container.
std::string toneWav() {
    const std::uint32_t rate = 22050;
    // Integer division gives 5512 frames, which makes 11024 bytes of samples.
    const std::uint32_t frames = rate / 4;
    std::string wav = "RIFF";
    // A RIFF size leaves out the tag and the size field itself: 36 bytes of headers plus 11024 of
    // samples gives 11060.
    putLittleEndian(wav, 36 + frames * 2, 4);
    wav += "WAVEfmt ";
    putLittleEndian(wav, 16, 4);
    putLittleEndian(wav, 1, 2);  // PCM
    putLittleEndian(wav, 1, 2);  // mono
    putLittleEndian(wav, rate, 4);
    // Bytes per second, then bytes per frame: one channel of 16 bits takes 2 bytes.
    putLittleEndian(wav, rate * 2, 4);
    putLittleEndian(wav, 2, 2);
    putLittleEndian(wav, 16, 2);
    wav += "data";
    putLittleEndian(wav, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double sample = 0.5 * std::sin(2.0 * M_PI * 440.0 * i / rate);
        // Going through int16_t first keeps the two's complement pattern of negative samples: -1
        // becomes 0xffff and is written as ff ff.
        putLittleEndian(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
    }
    return wav;
}

// The mixer on SDL's dummy driver: real decoding and channel bookkeeping, no sound device.
class SdlMixerAudioBackendTest : public ::testing::Test {
protected:
    // The driver is set without overwriting, so a value already in the environment wins. It has to
    // be in place before a test opens a device.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The name holds a space and non-ASCII characters, so every test that plays this file also
        // covers such paths.
        wav_ = dir_.write("sound/ui/音效 测试.wav", toneWav());
    }

    test::ScratchDir dir_;
    std::string wav_;
};

TEST_F(SdlMixerAudioBackendTest, PlaysAWavAsMusicAndAsEffect) {
    SdlMixerAudioBackend backend;
    ASSERT_TRUE(backend.openDevice());
    EXPECT_FALSE(backend.isSilent());

    EXPECT_TRUE(backend.preloadEffect(wav_));
    // Looped, because the quarter-second tone could otherwise end by itself and make the active
    // checks depend on timing.
    AudioBackend::Handle effect = backend.playEffect(wav_, true, 1.0f, -0.5f, 0.8f);
    ASSERT_NE(effect, AudioBackend::kNoHandle);
    EXPECT_TRUE(backend.isEffectActive(effect));
    backend.pauseAllEffects();
    EXPECT_TRUE(backend.isEffectActive(effect));  // paused still counts
    backend.resumeAllEffects();
    backend.stopEffect(effect);
    EXPECT_FALSE(backend.isEffectActive(effect));

    ASSERT_TRUE(backend.playMusic(wav_, true));
    EXPECT_TRUE(backend.isMusicPlaying());
    backend.pauseMusic();
    EXPECT_FALSE(backend.isMusicPlaying());
    backend.resumeMusic();
    EXPECT_TRUE(backend.isMusicPlaying());
    backend.stopMusic();
    EXPECT_FALSE(backend.isMusicPlaying());
}

TEST_F(SdlMixerAudioBackendTest, StaleHandleLeavesTheEffectThatReusedItsChannel) {
    SdlMixerAudioBackend backend;
    AudioBackend::Handle first = backend.playEffect(wav_, true, 1.0f, 0.0f, 1.0f);
    backend.stopEffect(first);
    AudioBackend::Handle second = backend.playEffect(wav_, true, 1.0f, 0.0f, 1.0f);
    ASSERT_NE(second, AudioBackend::kNoHandle);
    EXPECT_NE(second, first);

    // `first` no longer owns a channel. If handles were matched by channel alone, these calls
    // would hit `second`.
    backend.stopEffect(first);
    backend.pauseEffect(first);
    EXPECT_TRUE(backend.isEffectActive(second));

    // Unloading a file also ends the effect still playing from it.
    backend.unloadEffect(wav_);
    EXPECT_FALSE(backend.isEffectActive(second));
}

TEST_F(SdlMixerAudioBackendTest, UndecodableFileIsLoggedOnceAndLeavesTheMusicPlaying) {
    std::string broken = dir_.write("sound/bg/broken.wav", "RIFF\x10\0\0\0WAVEjunk, not a sound");
    SdlMixerAudioBackend backend;
    ASSERT_TRUE(backend.playMusic(wav_, true));
    LogCapture log;

    // Four failed attempts through three entry points share one log line, and the music already
    // running must survive them.
    EXPECT_FALSE(backend.playMusic(broken, true));
    EXPECT_FALSE(backend.playMusic(broken, true));
    EXPECT_EQ(backend.playEffect(broken, false, 1.0f, 0.0f, 1.0f), AudioBackend::kNoHandle);
    EXPECT_FALSE(backend.preloadEffect(broken));

    EXPECT_TRUE(backend.isMusicPlaying());
    EXPECT_EQ(log.count("broken.wav"), 1);
}

TEST_F(SdlMixerAudioBackendTest, DecodesAnMp3) {
#ifndef AUDIO_TEST_LAME
    GTEST_SKIP() << "lame was not installed when the tests were built; no MP3 to decode";
#else
    // The encoder writes into sound/ui, which exists because SetUp() put the tone there.
    std::string mp3 = dir_.path() + "sound/ui/家 园.mp3";
    // The single quotes keep the space in the file name from splitting the shell argument.
    std::string command = std::string(AUDIO_TEST_LAME) + " --quiet '" + wav_ + "' '" + mp3 + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    SdlMixerAudioBackend backend;
    LogCapture log;
    ASSERT_TRUE(backend.playMusic(mp3, false));
    EXPECT_TRUE(backend.isMusicPlaying());
    EXPECT_TRUE(backend.preloadEffect(mp3));
    EXPECT_NE(backend.playEffect(mp3, true, 1.0f, 0.0f, 1.0f), AudioBackend::kNoHandle);
    EXPECT_TRUE(log.lines().empty());
#endif
}

TEST_F(SdlMixerAudioBackendTest, WithoutADeviceItAcceptsEverythingAndPlaysNothing) {
    // SetUp() guarantees the variable exists; building a string from a null getenv() result would
    // be undefined.
    std::string saved = std::getenv("SDL_AUDIODRIVER");
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        // The inner scope destroys the backend while the unusable driver name is still set.
        SdlMixerAudioBackend backend;
        EXPECT_TRUE(backend.playMusic(wav_, true));
        EXPECT_FALSE(backend.isMusicPlaying());
        AudioBackend::Handle a = backend.playEffect(wav_, false, 1.0f, 0.0f, 1.0f);
        AudioBackend::Handle b = backend.playEffect(wav_, false, 1.0f, 0.0f, 1.0f);
        // Callers still get distinct, valid-looking handles when silent, though neither counts as
        // active.
        EXPECT_NE(a, AudioBackend::kNoHandle);
        EXPECT_NE(a, b);
        EXPECT_FALSE(backend.isEffectActive(a));
        EXPECT_TRUE(backend.preloadEffect(wav_));
        EXPECT_TRUE(backend.isSilent());
    }
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_EQ(log.count("no sound device"), 1);
}

} // namespace
} // namespace engine
