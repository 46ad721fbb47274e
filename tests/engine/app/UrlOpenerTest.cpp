/*
 * Checks which addresses may be handed to the desktop's opener, without starting a process. A
 * fixture swaps the spawner for one that records each argument list and returns a chosen result.
 * Addresses then go through the filter, through the opener and through an application's openURL,
 * and the recorded calls show whether anything would have started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/UrlOpener.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Records what would have been started instead of starting it.
class RecordingSpawner : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda holds this fixture's address, so TearDown has to replace it before the
        // fixture is destroyed.
        UrlOpener::setSpawner([this](const std::vector<std::string>& argv) {
            calls_.push_back(argv);
            return spawnSucceeds_;
        });
    }
    void TearDown() override { UrlOpener::setSpawner({}); }

    std::vector<std::vector<std::string>> calls_;
    // When false, the call is still recorded but reported as a failed start.
    bool spawnSucceeds_ = true;
};

class MinimalApp : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

} // namespace

TEST_F(RecordingSpawner, WebAddressesGoToXdgOpenAsOneArgument) {
    const char* accepted[] = {"http://example.com", "https://example.com/privacy?lang=en&x=1#top",
                              "HTTPS://Example.com/", "http://127.0.0.1:8080/a"};
    for (const char* url : accepted) {
        SCOPED_TRACE(url);
        // One fixture serves the whole loop, so clearing makes the size check below count this
        // address alone.
        calls_.clear();
        EXPECT_TRUE(UrlOpener::isAllowed(url));
        EXPECT_TRUE(UrlOpener::open(url));
        ASSERT_EQ(calls_.size(), 1u);
        EXPECT_EQ(calls_[0], (std::vector<std::string>{"xdg-open", url}));
    }
}

TEST_F(RecordingSpawner, EverythingElseIsRefusedWithOneLineAndNothingStarts) {
    // The entry with an embedded NUL needs its explicit length, or the string would end at the NUL
    // and become a valid address.
    const std::string refused[] = {"file:///etc/passwd",
                                   "javascript:alert(1)",
                                   "",
                                   "http",
                                   "https",
                                   "http:example.com",
                                   "http:/example.com",
                                   "httpx://example.com",
                                   "-http://example.com",
                                   "--help",
                                   " http://example.com",
                                   "http://",
                                   "https:///etc/passwd",
                                   "http://exa mple.com",
                                   "http://example.com/\n--help",
                                   std::string("http://example.com/\0x", 22),
                                   "mailto:someone@example.com",
                                   "ftp://example.com"};
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        LogCapture log;
        EXPECT_FALSE(UrlOpener::isAllowed(url));
        EXPECT_FALSE(UrlOpener::open(url));
        // The count covers both calls above: together they log a single line.
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_TRUE(calls_.empty());
}

TEST_F(RecordingSpawner, OpenUrlReportsAFailedStartAndGoesThroughTheFilter) {
    MinimalApp app;
    spawnSucceeds_ = false;
    EXPECT_FALSE(app.openURL("https://example.com"));
    EXPECT_EQ(calls_.size(), 1u);
    EXPECT_FALSE(app.openURL("file:///etc/passwd"));
    // Still 1: the failed start was recorded, while the file address never reached the spawner.
    EXPECT_EQ(calls_.size(), 1u);
}
