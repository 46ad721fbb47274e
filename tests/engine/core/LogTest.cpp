/*
 * Checks that log calls from different front ends and threads arrive whole in a LogCapture, and
 * that a failed assertion is logged without ending the program.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(LogTest, EngineAndAndroidLogsReachOneSink) {
    LogCapture capture;
    ENGINE_LOG_WARN("texture", "cannot decode %s", "a.png");
    // 6 is Android's error priority, which must come out as LogPriority::Error.
    androidLog(6, "from jni", "%s function:%s line:%d", "x", "f", 12);
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].tag, "texture");
    EXPECT_EQ(capture.lines()[0].priority, LogPriority::Warn);
    EXPECT_EQ(capture.lines()[1].priority, LogPriority::Error);
    EXPECT_EQ(capture.lines()[1].message, "x function:f line:12");
}

TEST(LogTest, LongLinesAreKeptWhole) {
    LogCapture capture;
    // Long enough to expose a fixed-size formatting buffer or a line split into pieces.
    std::string longText(5000, 'x');
    ENGINE_LOG("%s", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].message.size(), 5000u);
}

TEST(LogTest, FailedAssertionLogsAndGoesOn) {
    LogCapture capture;
    int after = 0;
    // Execution must reach the next statement, so code after an ENGINE_ASSERT cannot rely on its
    // condition being true.
    ENGINE_ASSERT(1 == 2, "numbers differ");
    after = 1;
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(capture.contains("Assert failed: numbers differ"));
    ENGINE_ASSERT(true, "never logged");
    EXPECT_FALSE(capture.contains("never logged"));
}

TEST(LogTest, CaptureTakesLinesFromSeveralThreadsAtOnce) {
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) ENGINE_LOG_INFO("worker", "line of thread %d", t);
        });
    }
    // Reads the capture while the workers append to it, so both logging and counting need to be
    // synchronised.
    for (int i = 0; i < 500; ++i) {
        ENGINE_LOG_INFO("main", "line of the main thread");
        capture.count("thread");
    }
    // The totals are exact only after the join: 4 threads times 500 lines gives 2000. The main
    // thread's text does not contain "line of thread", so the two counts stay apart.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(capture.count("line of thread"), 2000);
    EXPECT_EQ(capture.count("line of the main thread"), 500);
}
