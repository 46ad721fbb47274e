/*
 * Checks how stored on/off switches decide what CMAudioUtil lets through, by running it over the
 * shared AudioEngine with a recording backend in place of real sound. A switch travels from
 * store() into the settings file, launch() builds a CMAudioUtil from it, and the tests then count
 * the calls that come out at backend_. Changes go the other way: storedAfterRestart() rereads the
 * file to prove that a switch was saved. FileUtils, UserDefault and AudioEngine are process-wide,
 * so SetUp points them at scratch state and TearDown puts replacements back. Switches must be
 * stored before launch(), since that is where they are loaded.
 */
#include "framework/CMAudioUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/UserDefault.h"

namespace {

// The sound switches over a recording player, with settings in a scratch file.
class CMAudioUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // The root and search paths must be read before the two setters below overwrite them;
        // TearDown restores from these copies.
        savedRoot_ = files->getResourceRoot();
        savedPaths_ = files->getSearchPaths();
        files->setResourceRoot(dir_.path());
        files->setSearchPaths({});
        // The returned strings are what the tests expect the backend to receive: playing
        // "sound/bg/home.mp3" must arrive there as home_.
        home_ = dir_.write("sound/bg/home.mp3", "x");
        map_ = dir_.write("sound/bg/map.mp3", "x");
        click_ = dir_.write("sound/ui/click.mp3", "x");

        settingsPath_ = dir_.path() + "UserDefault.xml";
        engine::UserDefault::resetForTesting(settingsPath_);

        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. It
        // may be used until TearDown gives the player another backend.
        backend_ = backend.get();
        player_->setBackend(std::move(backend));
        backend_->clearCalls();
    }
    void TearDown() override {
        player_->setBackend(std::make_unique<engine::NullAudioBackend>());
        engine::UserDefault::resetForTesting("");
        engine::FileUtils::getInstance()->setResourceRoot(savedRoot_);
        engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
    }

    // What the first sound call of a run does: build the player's switches from the store.
    std::unique_ptr<CMAudioUtil> launch() {
        auto audio = std::make_unique<CMAudioUtil>(player_);
        audio->loadAudioConfig();
        // Drops whatever loading the switches sent to the backend, along with calls from before a
        // second launch, so later counts cover just what the test does next.
        backend_->clearCalls();
        return audio;
    }
    void store(const std::string& key, bool value) {
        engine::UserDefault::getInstance()->setBoolForKey(key, value);
        // Without the flush the value might exist in memory alone, while storedAfterRestart()
        // looks at the file.
        engine::UserDefault::getInstance()->flush();
    }
    // Reads the switches back from the file, as the next launch would.
    bool storedAfterRestart(const std::string& key) {
        // Discards the values held in memory, so a switch that was set but never flushed shows up
        // as missing.
        engine::UserDefault::resetForTesting(settingsPath_);
        // A missing key also reads as false through the default below, so without this check an
        // EXPECT_FALSE on the result would pass for a switch that was never written.
        EXPECT_TRUE(engine::UserDefault::getInstance()->hasKey(key)) << key;
        return engine::UserDefault::getInstance()->getBoolForKey(key, false);
    }

    engine::test::TempDir dir_;
    engine::AudioEngine* player_ = engine::AudioEngine::getInstance();
    engine::RecordingAudioBackend* backend_ = nullptr;  // owned by the player
    std::string home_, map_, click_, settingsPath_;
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
};

TEST_F(CMAudioUtilTest, NothingStoredMeansEverythingOnAtFullVolume) {
    auto audio = launch();
    EXPECT_TRUE(audio->getAudioState());
    EXPECT_EQ(player_->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(player_->getEffectsVolume(), 1.0f);

    audio->playBackGroundMusic("sound/bg/home.mp3");
    ASSERT_EQ(backend_->count("playMusic"), 1);
    EXPECT_EQ(backend_->callsNamed("playMusic")[0].path, home_);
    EXPECT_TRUE(backend_->callsNamed("playMusic")[0].loop);

    unsigned int id = audio->playEffect("sound/ui/click.mp3");
    EXPECT_NE(id, CMAudioUtil::kBlockedEffect);
    ASSERT_EQ(backend_->count("playEffect"), 1);
    engine::RecordingAudioBackend::Call call = backend_->callsNamed("playEffect")[0];
    EXPECT_EQ(call.path, click_);
    EXPECT_FALSE(call.loop);
    EXPECT_EQ(call.pitch, 1.0f);
    EXPECT_EQ(call.pan, 0.0f);
    EXPECT_EQ(call.gain, 1.0f);
}

TEST_F(CMAudioUtilTest, EachStoredSwitchBlocksWhatItGoverns) {
    // Expected outcome with just `key` off. The VoiceAudio row differs from the others: music and
    // effects still reach the backend, but at volume 0, and getAudioState() reports off as it does
    // for AllAudio.
    struct Case {
        const char* key;
        bool musicPlays, effectPlays, audioState;
        float volume;
    };
    const Case cases[] = {
        {"AllAudio", false, false, false, 1.0f},
        {"BgMusic", false, true, true, 1.0f},
        {"EffectMusic", true, false, true, 1.0f},
        {"VoiceAudio", true, true, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::UserDefault::resetForTesting(settingsPath_);
        // The settings file is shared by the rows, so the switch turned off by the previous row
        // must be turned on again. Otherwise the BgMusic row would run with AllAudio off too, and
        // its effect would be blocked.
        for (const char* key : {"AllAudio", "VoiceAudio", "BgMusic", "EffectMusic"}) store(key, true);
        store(c.key, false);
        auto audio = launch();
        EXPECT_EQ(audio->getAudioState(), c.audioState);
        EXPECT_EQ(player_->getBackgroundMusicVolume(), c.volume);
        EXPECT_EQ(player_->getEffectsVolume(), c.volume);

        // The player outlives each row's CMAudioUtil, so music from the previous row may still be
        // going. It is stopped before clearing, which keeps the stop itself out of the record.
        player_->stopBackgroundMusic();
        backend_->clearCalls();
        audio->playBackGroundMusic("sound/bg/home.mp3");
        EXPECT_EQ(backend_->count("playMusic"), c.musicPlays ? 1 : 0);
        EXPECT_EQ(audio->getRememberedMusic(), "sound/bg/home.mp3") << "remembered even when blocked";

        unsigned int id = audio->playEffect("sound/ui/click.mp3", true);
        EXPECT_EQ(backend_->count("playEffect"), c.effectPlays ? 1 : 0);
        EXPECT_EQ(id == CMAudioUtil::kBlockedEffect, !c.effectPlays);
        // Takes the id from the call above, so in the AllAudio and EffectMusic rows it is handed
        // the blocked id as well.
        EXPECT_EQ(audio->playEffectWithStop("sound/ui/click.mp3", false, id) == CMAudioUtil::kBlockedEffect,
                  !c.effectPlays);

        // A blocked id goes back to the player harmlessly.
        audio->stopEffectBySoundId(CMAudioUtil::kBlockedEffect);
        // The effect above was started looping and would carry over into the next row.
        player_->stopAllEffects();
    }
}

TEST_F(CMAudioUtilTest, MusicIsRememberedAndRestartedOnlyWhenItChanges) {
    auto audio = launch();
    audio->playBackGroundMusic("sound/bg/home.mp3");
    audio->playBackGroundMusic("sound/bg/home.mp3");
    EXPECT_EQ(backend_->count("playMusic"), 1) << "the same music goes on";

    audio->playBackGroundMusic("sound/bg/map.mp3");
    ASSERT_EQ(backend_->count("playMusic"), 2);
    EXPECT_EQ(backend_->musicPath(), map_);

    audio->playBackGroundMusic("");
    EXPECT_EQ(backend_->count("playMusic"), 2);
    EXPECT_FALSE(player_->isBackgroundMusicPlaying()) << "an empty path stops the music";
}

TEST_F(CMAudioUtilTest, SwitchingSoundOnStartsTheMusicAskedForWhileOff) {
    store("AllAudio", false);
    auto audio = launch();
    audio->playBackGroundMusic("sound/bg/map.mp3");
    EXPECT_EQ(backend_->count("playMusic"), 0);

    // No path is passed here, so the one played must be the path remembered while sound was off.
    audio->switchAllAudio();
    ASSERT_EQ(backend_->count("playMusic"), 1);
    EXPECT_EQ(backend_->callsNamed("playMusic")[0].path, map_);
    EXPECT_TRUE(backend_->callsNamed("playMusic")[0].loop);
    EXPECT_TRUE(storedAfterRestart("AllAudio"));

    unsigned int id = audio->playEffect("sound/ui/click.mp3", true);
    audio->switchAllAudio();
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
    // Looks the effect up by the id the backend gave out last; the id returned by playEffect
    // serves just for the message. The effect loops, so it would not end by itself.
    EXPECT_FALSE(backend_->isEffectActive(backend_->handedOut().back())) << "effect " << id << " stopped";
    EXPECT_FALSE(storedAfterRestart("AllAudio"));
}

// With BgMusic off, playBackGroundMusic() alone is blocked, yet switching the master on still
// starts the remembered music.
TEST_F(CMAudioUtilTest, MasterSwitchIgnoresTheMusicSwitchWhenTurningOn) {
    store("BgMusic", false);
    store("AllAudio", false);
    auto audio = launch();
    audio->playBackGroundMusic("sound/bg/home.mp3");
    audio->switchAllAudio();
    EXPECT_EQ(backend_->count("playMusic"), 1);
}

TEST_F(CMAudioUtilTest, RandomEffectOnAnEmptyListPlaysNothing) {
    auto audio = launch();
    engine::LogCapture log;
    EXPECT_EQ(audio->playRandomEffect({}), CMAudioUtil::kBlockedEffect);
    EXPECT_EQ(backend_->count("playEffect"), 0);
    // The index is logged when an entry is picked, so an empty list must return before that point.
    EXPECT_FALSE(log.contains("index:"));

    unsigned int id = audio->playRandomEffect({"sound/ui/click.mp3"});
    EXPECT_NE(id, CMAudioUtil::kBlockedEffect);
    ASSERT_EQ(backend_->count("playEffect"), 1);
    EXPECT_EQ(backend_->callsNamed("playEffect")[0].path, click_);
    EXPECT_FALSE(backend_->callsNamed("playEffect")[0].loop);
    EXPECT_TRUE(log.contains("================>index:0"));

    // The pick is random, so the loop checks that each path is a known one, not how often it comes
    // up. click_ is allowed because the single-entry call above is still in the record.
    for (int i = 0; i < 20; ++i) audio->playRandomEffect({"sound/bg/home.mp3", "sound/bg/map.mp3"});
    for (const auto& call : backend_->callsNamed("playEffect")) {
        EXPECT_TRUE(call.path == click_ || call.path == home_ || call.path == map_) << call.path;
    }
}

TEST_F(CMAudioUtilTest, CloseAndOpenPersistEveryTouchedSwitch) {
    auto audio = launch();
    audio->playBackGroundMusic("sound/bg/home.mp3");
    audio->closeAllAudio();
    EXPECT_FALSE(player_->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getRememberedMusic(), "");
    EXPECT_FALSE(storedAfterRestart("AllAudio"));
    EXPECT_FALSE(storedAfterRestart("BgMusic"));
    EXPECT_FALSE(storedAfterRestart("EffectMusic"));
    // The test never stores VoiceAudio itself, so the key must have been written by the calls
    // above, with its value still on.
    EXPECT_TRUE(storedAfterRestart("VoiceAudio"));

    auto next = launch();
    EXPECT_FALSE(next->isAllAudioOn());
    EXPECT_FALSE(next->isMusicOn());
    EXPECT_FALSE(next->isEffectOn());
    next->openAllAudio();
    EXPECT_EQ(backend_->count("playMusic"), 0) << "opening does not restart music";
    EXPECT_TRUE(storedAfterRestart("AllAudio"));
    EXPECT_TRUE(storedAfterRestart("BgMusic"));
    EXPECT_TRUE(storedAfterRestart("EffectMusic"));
}

TEST_F(CMAudioUtilTest, VoiceSwitchSilencesWithoutBlocking) {
    auto audio = launch();
    audio->switchAllAudioByVoice();
    EXPECT_FALSE(audio->getAudioState());
    EXPECT_EQ(player_->getBackgroundMusicVolume(), 0.0f);
    EXPECT_EQ(player_->getEffectsVolume(), 0.0f);
    // Unlike the master switch, the voice switch leaves playback running at volume 0, so a real id
    // comes back.
    EXPECT_NE(audio->playEffect("sound/ui/click.mp3"), CMAudioUtil::kBlockedEffect);
    EXPECT_FALSE(storedAfterRestart("VoiceAudio"));

    audio->switchAllAudioByVoice();
    EXPECT_EQ(player_->getEffectsVolume(), 1.0f);
    EXPECT_TRUE(storedAfterRestart("VoiceAudio"));
}

} // namespace
