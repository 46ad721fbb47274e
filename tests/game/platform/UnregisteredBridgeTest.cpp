// Every bridge before its Java object registers: the defaults, the "from jni" failure lines where the
// platform bridges log them, and no call into Java. Runs in a process where nothing ever registers.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "StandIns.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/jni/JavaCallBridge.h"
#include "platform/moregame/VMQMoreGameManager.h"
#include "platform/permission/RuntimePermissionManager.h"
#include "platform/system/VMQInternalLibManager.h"

namespace {

// Counts the captured lines with the tag of the platform bridges' failures; lines with other tags
// add nothing.
int fromJniLines(const engine::LogCapture& log) {
    int count = 0;
    for (const auto& line : log.lines()) count += line.tag == "from jni" ? 1 : 0;
    return count;
}

// The banner answers true without Java while the interstitial and the rewarded video answer false,
// so a caller cannot take true as proof that an ad is on screen.
TEST(UnregisteredBridges, AdsAnswerTheirDefaultsSilently) {
    standins::reset();
    engine::LogCapture log;
    AdsManager* ads = AdsManager::getInstance();

    EXPECT_TRUE(ads->showAds(ADS_TYPE_BANNER));
    EXPECT_FALSE(ads->showAds(ADS_TYPE_INTERSTITIAL));
    EXPECT_FALSE(ads->showAds(ADS_TYPE_REWARDED));
    // A type value forced in by a cast gets the same false as the interstitial and the rewarded
    // video.
    EXPECT_FALSE(ads->showAds(static_cast<ADS_TYPE>(2721)));
    EXPECT_EQ(ads->getBannerWidth(), 0.0f);
    EXPECT_EQ(ads->getBannerHeight(), 0.0f);
    ads->removeAds(ADS_TYPE_BANNER);
    ads->setLayoutBanner(LAYOUT_TYPE_TOP);

    Analytics* analytics = Analytics::getInstance();
    analytics->sendScreenEvent("quenby2.0_cover");
    analytics->sendEvent("RewaredAds", "Play Successful.");
    analytics->sendEvent("map", {{"a", "1"}});
    analytics->sendEvent("a", "b", "c", 3L);
    analytics->setDebugMode(true);
    analytics->endSession();
    // The setter above leaves no trace without a registered Java object: the mode still reads
    // false.
    EXPECT_FALSE(analytics->getDebugMode());

    EXPECT_EQ(fromJniLines(log), 0) << "the ad and analytics bridges stay silent before registration";
    EXPECT_TRUE(standins::calls().empty());
}

// Here a call before registration does leave a trace: each of the eight calls returns its default
// or does nothing, and logs exactly one error line.
TEST(UnregisteredBridges, PlatformServicesAnswerDefaultsAndLogTheFailure) {
    standins::reset();
    engine::LogCapture log;
    VMQInternalLibManager* system = VMQInternalLibManager::getInstance();

    // The three queries that answer true without a platform.
    EXPECT_TRUE(system->checkNetworkAvailable());
    EXPECT_TRUE(system->isTablet());
    EXPECT_TRUE(system->hasRated());
    EXPECT_EQ(system->densityScale(), 0.0f);
    EXPECT_EQ(system->getSDCardPath(), "");
    EXPECT_EQ(system->listAssetFiles("content/bag/icon"), 0);
    system->popAlertDialog("Save Failed!");
    system->rateUs();

    // The names in these lines do not always match the C++ methods: isTablet() logs
    // isTabletAvailable() and getSDCardPath() logs getSdCardPath().
    for (const char* line : {"SystemFunctionJNI::checkNetworkAvailable() failed!",
                             "SystemFunctionJNI::isTabletAvailable() failed!", "SystemFunctionJNI::hasRated() failed!",
                             "SystemFunctionJNI::densityScale() failed!", "SystemFunctionJNI::getSdCardPath() failed!",
                             "SystemFunctionJNI::listAssetFiles() failed!", "SystemFunctionJNI::popAlertDialog() failed!",
                             "SystemFunctionJNI::rateUs() failed!"}) {
        EXPECT_EQ(log.count(line), 1) << line;
    }
    // Checks the whole log and not only the expected lines, so an extra message with another tag
    // or priority fails the test too.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.tag, "from jni");
        EXPECT_EQ(line.priority, engine::LogPriority::Error);
    }
    EXPECT_TRUE(standins::calls().empty());
}

// Covers the remaining bridges, which answer with empty strings, empty lists or no answer at all.
// Their failure lines differ in wording, so each text is checked by itself.
TEST(UnregisteredBridges, CrossPromotionPermissionAndGenericCallGiveNothing) {
    standins::reset();
    engine::LogCapture log;
    VMQMoreGameManager* more = VMQMoreGameManager::getInstance();
    EXPECT_EQ(more->getFirstAppIconPath(), "");
    EXPECT_TRUE(log.contains("get getFirstAppIconPath Failed!"));
    EXPECT_TRUE(more->getIconsPath().empty());
    EXPECT_EQ(more->getButtonImagePath(), "");
    more->show(MORE_GAME_ANIMATION_SLIDE, nullptr);
    EXPECT_TRUE(log.contains("MoreGamesJNI::show() failed!"));

    int answers = 0;
    RuntimePermissionManager::getInstance()->resultHook = [&](int, bool) { ++answers; };
    RuntimePermissionManager::getInstance()->requestRuntimePermissions(7, 8388608L);
    EXPECT_TRUE(log.contains("RuntimePermissionJNI::requestRuntimePermissions() failed!"));
    // Without Java the request gets no answer, not even a refusal. Code that waits for the hook
    // would wait on, so the log line is the only sign of the failure.
    EXPECT_EQ(answers, 0);

    JavaCallBridge::_JniParams request;
    request.create("com/common/standin/StaticTarget", "reverse", true);
    // The same request goes through both ways of calling. Each gives an empty result and logs the
    // same line, hence the count of 2 below.
    EXPECT_TRUE(JavaCallBridge::getInstance()->invoke(request).values.empty());
    EXPECT_TRUE(JavaCallBridge::getInstance()->invokeStatic(request).values.empty());
    EXPECT_EQ(log.count("JavaCallBridge::requestData() failed!"), 2);

    EXPECT_TRUE(standins::calls().empty());
}

// Without Java the storage path is empty, so joining it with the album name would give
// "/Plumhallow", a folder at the root of the file system. The save must stop before making it and
// still report its result.
TEST(UnregisteredBridges, SaveToAlbumWithoutStoragePathWritesNothingAndReportsFailure) {
    standins::reset();
    engine::LogCapture log;
    auto* image = new engine::Image();
    // Four bytes for each of 4 x 4 pixels, 64 zero bytes, which is enough for a valid picture. The
    // failure then comes from the storage path and not from the image.
    const unsigned char pixels[4 * 4 * 4] = {};
    ASSERT_TRUE(image->initWithRawData(pixels, sizeof pixels, 4, 4));

    int calls = 0;
    // Starts as true, so the false expected below can only have come from the callback.
    bool result = true;
    VMQInternalLibManager::getInstance()->saveToAlbum(
        image, [&](bool ok) {
            ++calls;
            result = ok;
        }, "Plumhallow");
    // The callback runs exactly once on failure as well, before saveToAlbum returns, so callers
    // can rely on it to finish their work.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    struct stat info;
    EXPECT_NE(::stat("/Plumhallow", &info), 0) << "nothing is made at the file-system root";
    EXPECT_FALSE(log.contains("SystemFunctionJNI::refreshDCIM() failed!")) << "no media scan after a failed save";
    // Gives up the reference that came with new; it has to wait until the save has finished with
    // the picture.
    image->release();
}

} // namespace
