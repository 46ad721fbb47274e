#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StandIns.h"
#include "engine/core/Log.h"
#include "platform/permission/RuntimePermissionManager.h"

namespace {

class PermissionBridge : public ::testing::Test {
protected:
    void SetUp() override {
        // The permission bridge relies on an ad bridge having handed over the Java VM.
        ads_ = standins::registerService("com/common/android/ads/jni/BannerAdsJni");
        service_ = standins::registerService("com/common/android/permission/PermissionJNI");
        // Comes after both registrations, so nothing recorded while registering shows up in the
        // call lists the tests compare.
        standins::reset();
    }
    void TearDown() override {
        // The manager outlives the test, while the hook of the first test captures a local vector
        // by reference. Clearing it keeps a later answer from writing to that vector.
        RuntimePermissionManager::getInstance()->resultHook = nullptr;
        standins::env()->DeleteGlobalRef(service_);
        standins::env()->DeleteGlobalRef(ads_);
    }

    jobject ads_ = nullptr;
    jobject service_ = nullptr;
};

TEST_F(PermissionBridge, RequestArrivesAsIntAndLongAndTheAnswerReachesTheHook) {
    std::vector<std::string> answers;
    RuntimePermissionManager* manager = RuntimePermissionManager::getInstance();
    manager->resultHook = [&](int code, bool granted) {
        answers.push_back(std::to_string(code) + (granted ? " granted" : " refused"));
    };
    standins::script("PermissionJNI.answer", "false");
    engine::LogCapture log;
    // The same request goes out twice on purpose: two call lines and two answers show that a
    // repeat is neither merged nor swallowed.
    manager->requestRuntimePermissions(7, 8388608L);
    manager->requestRuntimePermissions(7, 8388608L);

    EXPECT_EQ(standins::calls(), (std::vector<std::string>{"PermissionJNI.requestRuntimePermissions(7, 8388608)",
                                                           "PermissionJNI.requestRuntimePermissions(7, 8388608)"}));
    EXPECT_EQ(answers, (std::vector<std::string>{"7 refused", "7 refused"}));
    EXPECT_EQ(log.count("nativeNotifyGranted,notify to callback"), 2);
}

TEST_F(PermissionBridge, AnswerWithoutHookOnlyLogs) {
    standins::script("PermissionJNI.answer", "true");
    engine::LogCapture log;
    RuntimePermissionManager::getInstance()->requestRuntimePermissions(3, 1L);
    EXPECT_TRUE(log.contains("----->Java_com_common_android_permission_PermissionJNI_nativeNotifyGranted"));
    EXPECT_FALSE(log.contains("notify to callback"));
}

} // namespace
