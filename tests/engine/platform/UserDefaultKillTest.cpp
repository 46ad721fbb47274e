#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <string>

#include "engine/platform/TempDir.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/UserDefault.h"
#include "support/KillLoop.h"

using namespace engine;
using engine::test::TempDir;

namespace {

// Large enough that a write takes a while, and tied to its round so a file mixing two rounds shows.
std::string payloadFor(int round) { return std::string(96 * 1024, static_cast<char>('a' + round % 26)) + std::to_string(round); }

int temporariesIn(const std::string& folder) {
    int count = 0;
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        if (std::string(entry->d_name).find(".tmp-") != std::string::npos) ++count;
    }
    if (dir) ::closedir(dir);
    return count;
}

} // namespace

TEST(UserDefaultKillTest, AFlushKilledAnywhereLeavesTheOldOrTheNewSettings) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::string path = dir.path() + "UserDefault.xml";
    UserDefault* settings = UserDefault::getInstance();
    UserDefault::resetForTesting(path);
    settings->setIntegerForKey("round", 0);
    settings->setStringForKey("payload", payloadFor(0));
    ASSERT_TRUE(settings->flush());

    int lastRound = 0;
    killtest::killRepeatedly(
        40, 24,
        [&](const killtest::Announce& announce) {
            // Each writer goes on from what the one killed before it left.
            UserDefault::resetForTesting(path);
            for (int round = settings->getIntegerForKey("round") + 1;; ++round) {
                settings->setIntegerForKey("round", round);
                settings->setStringForKey("payload", payloadFor(round));
                announce();
                if (!settings->flush()) ::_exit(4);
            }
        },
        [&] {
            Value top;
            std::string error;
            ASSERT_TRUE(PlistReader::parse(TempDir::read(path), top, error)) << "broken after a kill: " << error;
            ASSERT_EQ(top.getType(), Value::Type::MAP);
            const ValueMap& values = top.asValueMap();
            ASSERT_EQ(values.count("round"), 1u);
            const int round = values.at("round").asInt();
            EXPECT_EQ(values.count("payload") ? values.at("payload").asString() : "", payloadFor(round))
                << "the file mixes rounds";
            EXPECT_GE(round, lastRound) << "a kill took the settings back";
            lastRound = round;
        });
    EXPECT_GT(lastRound, 0) << "no flush ever finished";

    // The temporaries of the killed writers go when the settings are next read; one of a running process
    // (this one) stays.
    const std::string running = dir.write("UserDefault.xml.tmp-" + std::to_string(::getpid()), "half");
    UserDefault::resetForTesting(path);
    EXPECT_EQ(settings->getIntegerForKey("round"), lastRound);
    EXPECT_EQ(temporariesIn(dir.path()), 1);
    EXPECT_EQ(TempDir::read(running), "half");
    UserDefault::resetForTesting("");
}
