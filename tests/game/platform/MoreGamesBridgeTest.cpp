#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "StandIns.h"
#include "engine/core/Log.h"
#include "platform/moregame/VMQMoreGameDelegate.h"
#include "platform/moregame/VMQMoreGameManager.h"

namespace {

class MoreGamesBridge : public ::testing::Test {
protected:
    void SetUp() override {
        ads_ = standins::registerService("com/common/android/ads/jni/BannerAdsJni");
        service_ = standins::registerService("com/common/android/moregame/MoreGamesJni");
        standins::reset();
    }
    void TearDown() override {
        // Both may refer to locals of the finished test, and the manager lives on.
        VMQMoreGameManager::getInstance()->setDelegate(nullptr);
        VMQMoreGameManager::getInstance()->iconsDownloadedCallback = nullptr;
        standins::env()->DeleteGlobalRef(service_);
        standins::env()->DeleteGlobalRef(ads_);
    }

    jobject ads_ = nullptr;
    jobject service_ = nullptr;
};

TEST_F(MoreGamesBridge, ShowSendsTheParametersAsAHashMap) {
    VMQMoreGameManager* more = VMQMoreGameManager::getInstance();
    // Null parameters reach Java as an empty map, not as null. The slide animation arrives as 2
    // and the fade below as 1.
    more->show(MORE_GAME_ANIMATION_SLIDE, nullptr);
    const std::map<std::string, std::string> parameters = {{"b", "2"}, {"a", "1"}};
    more->show(MORE_GAME_ANIMATION_FADE, &parameters);
    EXPECT_EQ(standins::calls(),
              (std::vector<std::string>{"MoreGamesJni.show(2, {})", "MoreGamesJni.show(1, {a=1, b=2})"}));
}

TEST_F(MoreGamesBridge, IconListStopsAtTheFirstNullAndNullPathsReadEmpty) {
    VMQMoreGameManager* more = VMQMoreGameManager::getInstance();
    // "<null>" scripts a null element. Reading ends there, so the third path is lost although it
    // is valid: one entry comes back, not two.
    standins::script("MoreGamesJni.getIconsPath", "/icons/1.png,<null>,/icons/3.png");
    EXPECT_EQ(more->getIconsPath(), (std::vector<std::string>{"/icons/1.png"}));
    standins::script("MoreGamesJni.getButtonImagePath", "/icons/button.png");
    EXPECT_EQ(more->getButtonImagePath(), "/icons/button.png");
    engine::LogCapture log;
    // Unscripted, so Java answers null; the caller gets an empty string and the log names the
    // method.
    EXPECT_EQ(more->getFirstAppIconPath(), "");
    EXPECT_TRUE(log.contains("Method getFirstAppIconPath return NULL!"));
}

struct DownloadDelegate : VMQMoreGameDelegate {
    // Must be set before any report arrives, since the override uses it unchecked.
    std::vector<std::string>* order = nullptr;
    void downloadImagesFinished() override { order->push_back("delegate"); }
};

TEST_F(MoreGamesBridge, DownloadedReportRunsTheCallbackThenTheDelegate) {
    std::vector<std::string> order;
    DownloadDelegate delegate;
    delegate.order = &order;
    VMQMoreGameManager::getInstance()->setDelegate(&delegate);
    // Callback and delegate write to the same list, so its contents give their order.
    VMQMoreGameManager::getInstance()->iconsDownloadedCallback = [&] { order.push_back("callback"); };
    // The list is checked without stepping a frame, so the report has to run both before this call
    // returns.
    standins::callVoid(service_, "nativeMoreGamesIconDownloaded", "()V");
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "delegate"}));
}

} // namespace
