/*
 * Checks the settings store against a real file in a scratch folder: what reaches the disk, what
 * survives a restart and what is logged when reading or writing fails. The fixture points the
 * process-wide UserDefault at the test's own path and detaches it afterwards. Getters answer from
 * memory once the file has been read, so a test that wants to see the disk calls reload() first.
 * LogCapture counts the lines that each fault produces.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/TempDir.h"
#include "engine/platform/UserDefault.h"

using namespace engine;
using engine::test::TempDir;

namespace {

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

// gtest builds a new fixture object for each test, so every test starts with its own empty folder
// and no settings file.
class UserDefaultTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body. Without the check an empty folder path
    // would put the settings file in the working directory.
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        path_ = dir_.path() + "UserDefault.xml";
        UserDefault::resetForTesting(path_);
    }
    // The store outlives the fixture, and this runs before dir_ is destroyed, so the store has let
    // go of the path by the time the folder is deleted.
    void TearDown() override { UserDefault::resetForTesting(""); }

    // What a restart does: memory gone, the file read again on next use.
    void reload() { UserDefault::resetForTesting(path_); }

    TempDir dir_;
    std::string path_;
    // Fetched once and kept across every reset, which relies on resetForTesting() leaving the same
    // instance in place.
    UserDefault* settings_ = UserDefault::getInstance();
};

} // namespace

TEST_F(UserDefaultTest, ValuesSurviveFlushAndReload) {
    settings_->setBoolForKey("music", true);
    settings_->setIntegerForKey("coins", -1234);
    // 0.1 has no exact binary form and is compared with EXPECT_EQ below, so the file must hold
    // enough digits to give back the identical float; the same goes for the double.
    settings_->setFloatForKey("volume", 0.1f);
    settings_->setDoubleForKey("played", 12345.678901234);
    // Puts multi-byte text and a space in the key, and XML's special characters in the value, so
    // both must come through escaping and parsing unchanged.
    settings_->setStringForKey("衣橱 名字", "小红 <&> \"裙\"");
    settings_->setStringForKey("gone", "soon");
    // Deleted before any flush, so this key never reaches the file; "coins" below covers deleting
    // a value already saved.
    settings_->deleteValueForKey("gone");
    EXPECT_FALSE(exists(path_)) << "setters only change memory";

    ASSERT_TRUE(settings_->flush());
    reload();
    EXPECT_TRUE(settings_->getBoolForKey("music"));
    EXPECT_EQ(settings_->getIntegerForKey("coins"), -1234);
    EXPECT_EQ(settings_->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(settings_->getDoubleForKey("played"), 12345.678901234);
    EXPECT_EQ(settings_->getStringForKey("衣橱 名字"), "小红 <&> \"裙\"");
    EXPECT_FALSE(settings_->hasKey("gone"));

    // Unflushed changes are lost on restart, and a deletion sticks once flushed.
    settings_->setIntegerForKey("coins", 5);
    reload();
    EXPECT_EQ(settings_->getIntegerForKey("coins"), -1234);
    settings_->deleteValueForKey("coins");
    ASSERT_TRUE(settings_->flush());
    reload();
    // 77 differs from both the saved -1234 and the usual 0, so getting it back means the key is
    // really absent.
    EXPECT_EQ(settings_->getIntegerForKey("coins", 77), 77);
}

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaultsQuietly) {
    LogCapture capture;
    // The same key is asked for with several types and defaults. A getter that stored its default
    // would break the next line: 0 remembered here would come back where 9 is expected.
    EXPECT_FALSE(settings_->getBoolForKey("a"));
    EXPECT_TRUE(settings_->getBoolForKey("a", true));
    EXPECT_EQ(settings_->getIntegerForKey("a"), 0);
    EXPECT_EQ(settings_->getIntegerForKey("a", 9), 9);
    EXPECT_EQ(settings_->getFloatForKey("a", 1.5f), 1.5f);
    EXPECT_EQ(settings_->getDoubleForKey("a", 2.25), 2.25);
    EXPECT_EQ(settings_->getStringForKey("a"), "");
    EXPECT_EQ(settings_->getStringForKey("a", "x"), "x");
    EXPECT_TRUE(capture.lines().empty()) << "no file yet is a first run, not a fault";
    EXPECT_FALSE(exists(path_));
}

TEST_F(UserDefaultTest, BrokenFileReadsEmptyWithOneLineAndStaysUntilFlush) {
    // Cut off inside a closing tag, after the 5 is already readable. The expected answer is still
    // the caller's 7, so nothing from a partly parsed file may be used.
    const std::string broken = "<plist><dict><key>coins</key><integer>5</inte";
    dir_.write("UserDefault.xml", broken);
    reload();

    LogCapture capture;
    EXPECT_EQ(settings_->getIntegerForKey("coins", 7), 7);
    EXPECT_FALSE(settings_->getBoolForKey("music"));
    settings_->setIntegerForKey("coins", 8);
    // Two reads and a write came before this, yet there is one line: the broken file is reported
    // once, not per access.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].tag, "settings");
    EXPECT_TRUE(capture.contains(path_));
    EXPECT_EQ(TempDir::read(path_), broken);

    ASSERT_TRUE(settings_->flush());
    reload();
    EXPECT_EQ(settings_->getIntegerForKey("coins"), 8);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(UserDefaultTest, FailedFlushKeepsThePreviousFile) {
    settings_->setIntegerForKey("coins", 1);
    ASSERT_TRUE(settings_->flush());
    const std::string saved = TempDir::read(path_);

    // A folder where the temporary file must go makes the write fail before the old file is touched.
    std::string temp = path_ + ".tmp-" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir(temp.c_str(), 0755), 0);
    settings_->setIntegerForKey("coins", 2);
    LogCapture capture;
    EXPECT_FALSE(settings_->flush());
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(TempDir::read(path_), saved);
    ::rmdir(temp.c_str());

    // Memory still holds the 2 that was not saved; only a fresh read shows that the file kept 1.
    reload();
    EXPECT_EQ(settings_->getIntegerForKey("coins"), 1);
}

TEST_F(UserDefaultTest, AFolderThatCannotBeWrittenIsLoggedOnceAndPlayGoesOn) {
    // A file where the folder should be: no write gets through, whoever runs the test.
    const std::string blocked = dir_.write("blocked", "a file") + "/UserDefault.xml";
    UserDefault::resetForTesting(blocked);
    LogCapture capture;
    for (int coins = 1; coins <= 3; ++coins) {
        settings_->setIntegerForKey("coins", coins);
        EXPECT_FALSE(settings_->flush());
        // A failed flush must not roll back memory: the new value stays readable for the rest of
        // the run.
        EXPECT_EQ(settings_->getIntegerForKey("coins"), coins);
    }
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("cannot save " + blocked));

    // Once the folder can be written the settings are saved; a later fault is news again.
    ASSERT_EQ(::unlink((dir_.path() + "blocked").c_str()), 0);
    ASSERT_EQ(::mkdir((dir_.path() + "blocked").c_str(), 0755), 0);
    EXPECT_TRUE(settings_->flush());
    // rmdir refuses a folder with something in it, so the saved file is moved out before the
    // folder is replaced by a file again.
    ASSERT_EQ(::rename(blocked.c_str(), (dir_.path() + "saved.xml").c_str()), 0);
    ASSERT_EQ(::rmdir((dir_.path() + "blocked").c_str()), 0);
    dir_.write("blocked", "a file again");
    // No setter has run since the successful flush, so flush() has to attempt the write even with
    // nothing changed.
    EXPECT_FALSE(settings_->flush());
    // The success in between ended the silence, so this failure adds a second line.
    EXPECT_EQ(capture.lines().size(), 2u);
}
