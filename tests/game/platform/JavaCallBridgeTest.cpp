/*
 * Sends a request made of a class name, a method name and text parameters along the two routes of
 * the Java call bridge, and reads back a list of strings. The instance route passes everything to
 * the registered service's accpetData, while the static route calls the named method on the named
 * class itself. On either route a failure appears as an empty list and a log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StandIns.h"
#include "engine/core/Log.h"
#include "platform/jni/JavaCallBridge.h"

namespace {

class JavaCallBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        service_ = standins::registerService("com/common/jni/JniHelper");
        standins::reset();
    }
    void TearDown() override { standins::env()->DeleteGlobalRef(service_); }

    jobject service_ = nullptr;
};

// Needs no fixture, since building a request does not touch Java.
TEST(JniParams, BoolParametersBecomeOneAndZero) {
    JavaCallBridge::_JniParams request;
    request.create("cls", "method", true, false);
    EXPECT_EQ(request.parameters, (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(request.className, "cls");
    EXPECT_EQ(request.methodName, "method");
}

TEST_F(JavaCallBridgeTest, InstancePathSendsTheParametersInOrderAndReadsTheAnswer) {
    // The method name must be spelled exactly as the Java side has it. The scripted "x,y" becomes
    // a list of two entries.
    standins::script("JniHelper.accpetData", "x,y");
    JavaCallBridge::_JniParams request;
    request.create("com/example/Target", "run");
    // Filled in directly instead of through create; both ways end in the same list of strings.
    request.parameters = {"a", "b", "c"};
    EXPECT_EQ(JavaCallBridge::getInstance()->invoke(request).values, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(standins::calls(),
              (std::vector<std::string>{"JniHelper.accpetData(com/example/Target, run, [a, b, c])"}));
}

TEST_F(JavaCallBridgeTest, NullAnswerAndMissingStaticMethodGiveEmptyAnswers) {
    engine::LogCapture log;
    JavaCallBridge::_JniParams request;
    request.create("com/example/Target", "run");
    // Nothing is scripted, so accpetData answers null, which is read as no values.
    EXPECT_TRUE(JavaCallBridge::getInstance()->invoke(request).values.empty());
    EXPECT_TRUE(log.contains("AndroidAgent:this method don't have any return param!"));

    // The request is used again, with create replacing its class and method. The class exists and
    // only the method is missing, so the method lookup is what fails.
    request.create("com/common/standin/StaticTarget", "missing");
    EXPECT_TRUE(JavaCallBridge::getInstance()->invokeStatic(request).values.empty());
    EXPECT_TRUE(log.contains("Failed to find static method id of missing"));
    // A failed lookup leaves a NoSuchMethodError pending in JNI, which the bridge has to clear
    // before its next call.
    EXPECT_FALSE(standins::env()->ExceptionCheck());
}

TEST_F(JavaCallBridgeTest, StaticPathCallsTheNamedStaticMethod) {
    JavaCallBridge::_JniParams request;
    // The numbers travel as the texts "1", "2" and "3", so the reversed answer is made of strings
    // as well.
    request.create("com/common/standin/StaticTarget", "reverse", 1, 2, 3);
    EXPECT_EQ(JavaCallBridge::getInstance()->invokeStatic(request).values,
              (std::vector<std::string>{"3", "2", "1"}));
}

} // namespace
