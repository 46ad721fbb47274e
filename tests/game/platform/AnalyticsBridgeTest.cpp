#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "StandIns.h"
#include "engine/core/Log.h"
#include "platform/analytics/Analytics.h"

// Lets a test hand the bridge an object other than the one SetUp registered.
extern "C" JNIEXPORT void JNICALL Java_com_common_android_analyticscenter_AnalyticsCenterJni_nativeInit(JNIEnv*,
                                                                                                     jobject);

namespace {

class AnalyticsBridge : public ::testing::Test {
protected:
    void SetUp() override {
        service_ = standins::registerService("com/common/android/analyticscenter/AnalyticsCenterJni");
        standins::reset();
    }
    void TearDown() override { standins::env()->DeleteGlobalRef(service_); }

    jobject service_ = nullptr;
};

TEST_F(AnalyticsBridge, EveryFormReachesJava) {
    Analytics* analytics = Analytics::getInstance();
    analytics->sendScreenEvent("quenby2.0_cover");
    analytics->sendEvent("RewaredAds", "Play Successful.");
    // 1L << 40 is 1099511627776, whose lower 32 bits are all zero: a value narrowed to an int on
    // the way would arrive as 0.
    analytics->sendEvent("level", "tailor", "done", 1L << 40);
    analytics->setDebugMode(true);
    standins::script("AnalyticsCenterJni.getDebugMode", "true");
    EXPECT_TRUE(analytics->getDebugMode());
    analytics->endSession();
    EXPECT_EQ(standins::calls(),
              (std::vector<std::string>{"AnalyticsCenterJni.sendScreenEvent(quenby2.0_cover)",
                                        "AnalyticsCenterJni.sendEvent(RewaredAds, Play Successful.)",
                                        "AnalyticsCenterJni.sendEventLong(level, tailor, done, 1099511627776)",
                                        "AnalyticsCenterJni.setDebugMode(true)", "AnalyticsCenterJni.getDebugMode()",
                                        "AnalyticsCenterJni.endSession()"}));
}

// A HashMap forgets the order of its puts, but keys that meet after the cut at their first zero byte show
// it: the key put last keeps its value.
TEST_F(AnalyticsBridge, MapEntriesArePutInKeyOrderAndCutAtZeroBytes) {
    // The lengths are given because a literal alone would end at its zero byte. "k\0a" sorts
    // before "k\0z", and both are cut to "k" on the way to Java, so "last" overwrites "first"; the
    // value "kept\0dropped" is cut to "kept".
    const std::map<std::string, std::string> parameters = {
        {"b", "2"},
        {"a", "1"},
        {std::string("k\0a", 3), "first"},
        {std::string("k\0z", 3), "last"},
        {"v", std::string("kept\0dropped", 12)},
    };
    Analytics::getInstance()->sendEvent("shop", parameters);
    // An empty map still sends the event, with an empty Java map.
    Analytics::getInstance()->sendEvent("empty", std::map<std::string, std::string>());
    EXPECT_EQ(standins::calls(), (std::vector<std::string>{"AnalyticsCenterJni.sendEventMap(shop, {a=1, b=2, k=last, v=kept})",
                                                           "AnalyticsCenterJni.sendEventMap(empty, {})"}));
}

TEST_F(AnalyticsBridge, ClassWithoutTheLongEventStillRegisters) {
    engine::LogCapture log;
    jobject lacking = standins::newObject("com/common/standin/AnalyticsWithoutLongEvent");
    Java_com_common_android_analyticscenter_AnalyticsCenterJni_nativeInit(standins::env(), lacking);
    // A required method that is missing logs a line with this word, so its absence shows that the
    // long form is treated as optional.
    EXPECT_FALSE(log.contains("Failed!")) << "the optional form is missed silently";

    Analytics* analytics = Analytics::getInstance();
    // Without the method the event is dropped: the expected calls start with the screen event that
    // follows.
    analytics->sendEvent("level", "tailor", "done", 3L);
    analytics->sendScreenEvent("quenby2.0_map");
    EXPECT_TRUE(analytics->getDebugMode()) << "the lookups after the optional one went on";
    EXPECT_EQ(standins::calls(), (std::vector<std::string>{"AnalyticsWithoutLongEvent.sendScreenEvent(quenby2.0_map)",
                                                           "AnalyticsWithoutLongEvent.getDebugMode()"}));
    standins::env()->DeleteGlobalRef(lacking);
}

} // namespace
