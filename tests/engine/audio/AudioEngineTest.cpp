/*
 * Drives the audio facade and reads back, from a recording backend, the calls it passed on. The
 * facade resolves file names, remembers the current music and maps its own effect ids to backend
 * handles, so many tests check that a request causes no backend call at all. The engine is a
 * singleton shared by all tests here: the fixture installs a new backend and scratch sound files
 * before each test, then restores the file settings and leaves a silent backend in place.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/audio/ScratchDir.h"

namespace engine {
namespace {

// The facade on a recording backend, with sound files laid out as the game names them.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils* files = FileUtils::getInstance();
        // The root and search paths belong to a shared object, so they are saved here for TearDown
        // to put back.
        savedRoot_ = files->getResourceRoot();
        savedPaths_ = files->getSearchPaths();
        files->setResourceRoot(dir_.path());
        files->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
        // The content is not real audio. The recording backend only needs a path that exists.
        home_ = dir_.write("sound/bg/home.mp3", "x");
        street_ = dir_.write("sound/bg/street.mp3", "x");
        button_ = dir_.write("sound/ui/button_common.mp3", "x");
        chinese_ = dir_.write("sound/ui/按钮 点击.mp3", "x");

        auto backend = std::make_unique<RecordingAudioBackend>();
        // The pointer is taken before the move, since the engine owns the backend from then on.
        backend_ = backend.get();
        audio_->setBackend(std::move(backend));
        // Installing a backend already sends it the volumes. Clearing them makes the first
        // recorded call the test's own.
        backend_->clearCalls();
    }
    void TearDown() override {
        // This ends the life of the recording backend, so backend_ must not be used afterwards.
        audio_->setBackend(std::make_unique<NullAudioBackend>());
        FileUtils::getInstance()->setResourceRoot(savedRoot_);
        FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }

    AudioEngine* audio_ = AudioEngine::getInstance();
    RecordingAudioBackend* backend_ = nullptr;  // owned by the engine
    test::ScratchDir dir_;
    std::string home_, street_, button_, chinese_;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(AudioEngineTest, SameMusicKeepsPlayingAndAnotherReplacesIt) {
    audio_->playBackgroundMusic("sound/bg/home.mp3", true);
    audio_->playBackgroundMusic("sound/bg/home.mp3", true);
    audio_->playBackgroundMusic("bg/home.mp3", true);  // the same file found through the "sound" search path
    // Three requests give one start, because the comparison uses the resolved path and not the
    // name as written.
    ASSERT_EQ(backend_->count("playMusic"), 1);
    EXPECT_EQ(backend_->calls()[0].path, home_);
    EXPECT_TRUE(backend_->calls()[0].loop);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());

    audio_->playBackgroundMusic("sound/bg/street.mp3", false);
    ASSERT_EQ(backend_->count("playMusic"), 2);
    EXPECT_EQ(backend_->callsNamed("playMusic")[1].path, street_);

    // Music that ran out by itself starts again when asked for.
    backend_->finishMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->playBackgroundMusic("sound/bg/street.mp3", false);
    EXPECT_EQ(backend_->count("playMusic"), 3);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, BackgroundAndForegroundLeaveSilentMusicSilent) {
    // Coming back before any music was asked for resumes nothing.
    audio_->pauseBackgroundMusic();
    audio_->resumeBackgroundMusic();
    EXPECT_EQ(backend_->count("pauseMusic") + backend_->count("resumeMusic"), 0);

    audio_->playBackgroundMusic("sound/bg/home.mp3", true);
    unsigned int looped = audio_->playEffect("sound/ui/button_common.mp3", true);
    audio_->pauseBackgroundMusic();
    audio_->stopAllEffects();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_TRUE(backend_->isMusicPaused());
    // Handles are the backend's own numbers; the engine's callers hold ids instead.
    EXPECT_FALSE(backend_->isEffectActive(backend_->handedOut()[0]));
    // stopAllEffects has already forgotten this id, so stopping it again must not reach the
    // backend.
    audio_->stopEffect(looped);
    EXPECT_EQ(backend_->count("stopEffect"), 0);

    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    // Still the one start from before: resuming continues the paused track.
    EXPECT_EQ(backend_->count("playMusic"), 1);

    // A paused music asked for again resumes where it was instead of starting over.
    audio_->pauseBackgroundMusic();
    audio_->playBackgroundMusic("sound/bg/home.mp3", true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(backend_->count("playMusic"), 1);
    // One from the explicit resume and one from asking for the paused track again.
    EXPECT_EQ(backend_->count("resumeMusic"), 2);

    // Stopped music stays stopped through a foreground return.
    audio_->stopBackgroundMusic();
    audio_->resumeBackgroundMusic();
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(backend_->count("resumeMusic"), 2);
}

TEST_F(AudioEngineTest, StopReleasesDataOnlyWhenAskedAndRewindRestarts) {
    audio_->preloadBackgroundMusic("sound/bg/home.mp3");
    // Preloading alone is enough for a yes, although nothing has been started.
    EXPECT_TRUE(audio_->willPlayBackgroundMusic());
    audio_->rewindBackgroundMusic();  // nothing started yet
    EXPECT_EQ(backend_->count("playMusic"), 0);

    audio_->playBackgroundMusic("sound/bg/home.mp3", true);
    audio_->rewindBackgroundMusic();
    // Rewinding is a second start of the same track, so it has to repeat the loop flag given the
    // first time.
    ASSERT_EQ(backend_->count("playMusic"), 2);
    EXPECT_TRUE(backend_->callsNamed("playMusic")[1].loop);

    audio_->stopBackgroundMusic(false);
    EXPECT_TRUE(audio_->willPlayBackgroundMusic());
    EXPECT_EQ(backend_->count("unloadMusic"), 0);
    // The track is already stopped, yet asking for a release still unloads its data.
    audio_->stopBackgroundMusic(true);
    EXPECT_FALSE(audio_->willPlayBackgroundMusic());
    EXPECT_EQ(backend_->count("unloadMusic"), 1);
}

TEST_F(AudioEngineTest, EffectIdsAreUniqueAndUnknownIdsAreIgnored) {
    std::vector<unsigned int> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(audio_->playEffect("sound/ui/button_common.mp3"));
    // After the loop flag come pitch, pan and gain. Pitch 1.5 passes unchanged, pan 3.0 is cut to
    // 1.0 and gain -1.0 is raised to 0.0.
    ids.push_back(audio_->playEffect("sound/ui/按钮 点击.mp3", true, 1.5f, 3.0f, -1.0f));

    std::set<unsigned int> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), ids.size());
    // Both constants are reserved answers for an effect that did not play, so no real effect may
    // get them.
    EXPECT_EQ(distinct.count(AudioEngine::kNoEffect), 0u);
    EXPECT_EQ(distinct.count(AudioEngine::kBlockedEffect), 0u);

    RecordingAudioBackend::Call last = backend_->callsNamed("playEffect").back();
    EXPECT_EQ(last.path, chinese_);
    EXPECT_TRUE(last.loop);
    EXPECT_FLOAT_EQ(last.pitch, 1.5f);
    EXPECT_FLOAT_EQ(last.pan, 1.0f);   // clamped
    EXPECT_FLOAT_EQ(last.gain, 0.0f);  // clamped

    audio_->stopEffect(ids[2]);
    ASSERT_EQ(backend_->count("stopEffect"), 1);
    // Handles are listed in the order they were given out, so the third id matches the third
    // handle.
    EXPECT_EQ(backend_->callsNamed("stopEffect")[0].handle, backend_->handedOut()[2]);
    EXPECT_TRUE(backend_->isEffectActive(backend_->handedOut()[3]));

    backend_->clearCalls();
    // Unknown, blocked (the game's "not played" value), already stopped.
    for (unsigned int unknown : {AudioEngine::kNoEffect, AudioEngine::kBlockedEffect, ids[2], ids.back() + 100}) {
        audio_->stopEffect(unknown);
        audio_->pauseEffect(unknown);
        audio_->resumeEffect(unknown);
    }
    // Four ids with three operations each: none of the twelve calls gets through.
    EXPECT_TRUE(backend_->calls().empty());

    // Ids go on rising on a new backend, so an id kept from before can never name a new effect.
    audio_->setBackend(std::make_unique<RecordingAudioBackend>());
    unsigned int later = audio_->playEffect("sound/ui/button_common.mp3");
    EXPECT_EQ(distinct.count(later), 0u);
    EXPECT_GT(later, ids.back());
}

TEST_F(AudioEngineTest, PauseAndResumeAllReachEveryEffect) {
    unsigned int a = audio_->playEffect("sound/ui/button_common.mp3", true);
    audio_->playEffect("sound/ui/按钮 点击.mp3", true);
    AudioBackend::Handle ha = backend_->handedOut()[0], hb = backend_->handedOut()[1];

    audio_->pauseEffect(a);
    EXPECT_TRUE(backend_->isEffectPaused(ha));
    EXPECT_FALSE(backend_->isEffectPaused(hb));

    // The first effect is already paused here. Pausing all must leave it paused, and resuming all
    // also wakes the one that was paused by itself.
    audio_->pauseAllEffects();
    EXPECT_TRUE(backend_->isEffectPaused(ha) && backend_->isEffectPaused(hb));
    audio_->resumeAllEffects();
    EXPECT_FALSE(backend_->isEffectPaused(ha) || backend_->isEffectPaused(hb));
}

TEST_F(AudioEngineTest, MissingFileIsLoggedOnceAndPlaysNothing) {
    audio_->playBackgroundMusic("sound/bg/home.mp3", true);
    // Drops the start of home, so the empty list checked below speaks for the failed requests
    // alone.
    backend_->clearCalls();
    LogCapture log;

    EXPECT_EQ(audio_->playEffect("sound/ui/gone.mp3"), AudioEngine::kNoEffect);
    EXPECT_EQ(audio_->playEffect("sound/ui/gone.mp3"), AudioEngine::kNoEffect);
    audio_->preloadEffect("sound/ui/gone.mp3");
    audio_->playBackgroundMusic("sound/bg/gone music.mp3", true);
    audio_->playBackgroundMusic("sound/bg/gone music.mp3", true);

    EXPECT_TRUE(backend_->calls().empty());
    // The file is looked up before the current music is touched, so a missing track does not
    // silence the one playing.
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    EXPECT_EQ(backend_->musicPath(), home_);
    // Five failing calls name two files, and each file is logged once, whether it was to be played
    // or preloaded.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.count("sound/ui/gone.mp3"), 1);
    EXPECT_EQ(log.count("sound/bg/gone music.mp3"), 1);
    for (const LogCapture::Line& line : log.lines()) EXPECT_EQ(line.tag, "audio");

    // An empty name is not a fault: it plays nothing and says nothing.
    audio_->playBackgroundMusic("", true);
    EXPECT_EQ(audio_->playEffect(""), AudioEngine::kNoEffect);
    EXPECT_EQ(log.lines().size(), 2u);

    // A file the backend cannot decode gives no id either, and the music goes on.
    backend_->failPath(button_);
    backend_->failPath(street_);
    EXPECT_EQ(audio_->playEffect("sound/ui/button_common.mp3"), AudioEngine::kNoEffect);
    audio_->playBackgroundMusic("sound/bg/street.mp3", true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->playBackgroundMusic("sound/bg/home.mp3", true);
    // The one recorded start is the failed attempt at street.
    EXPECT_EQ(backend_->count("playMusic"), 1);  // home was still the current music: no restart
}

TEST_F(AudioEngineTest, VolumesAreClampedAndCarriedToANewBackend) {
    // Volumes are held between 0 and 1: 1.5 becomes 1 and -0.5 becomes 0.
    audio_->setBackgroundMusicVolume(1.5f);
    audio_->setEffectsVolume(-0.5f);
    EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 0.0f);
    audio_->setBackgroundMusicVolume(0.25f);

    auto next = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend* seen = next.get();
    audio_->setBackend(std::move(next));
    // No setter has been called since the switch, so this call comes from installing the backend.
    ASSERT_EQ(seen->count("setMusicVolume"), 1);
    EXPECT_FLOAT_EQ(seen->callsNamed("setMusicVolume")[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(seen->callsNamed("setEffectsVolume")[0].volume, 0.0f);

    // The volumes live in the shared engine and TearDown does not reset them, so they go back to
    // full for the tests that follow.
    audio_->setBackgroundMusicVolume(1.0f);
    audio_->setEffectsVolume(1.0f);
}

} // namespace
} // namespace engine
