// The desktop services jar as the host loads it: DesktopServices.start registers every service with the
// library, and the platform answers are the desktop's. Only the synchronous answers are checked here; the
// simulated ads report from their own threads after a real second.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "JvmLauncher.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"
#include "platform/RenderThread.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/moregame/VMQMoreGameManager.h"
#include "platform/system/VMQInternalLibManager.h"

namespace {

// The temporary folder for the whole run, filled in by the environment before the first test and
// read by the tests to build expected paths.
std::string gRoot;

void writeFile(const std::string& path) { std::ofstream(path) << "x"; }

// A global environment instead of a fixture, because a process can create only one Java VM: it is
// started once and shared by all the tests here.
class DesktopJvm : public ::testing::Environment {
public:
    void SetUp() override {
        // A writable array, since mkdtemp replaces the X characters in place with the name it has
        // made.
        char pattern[] = "/tmp/desktop-services-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        gRoot = pattern;
        // Parents come before children, because mkdir creates a single level at a time.
        for (const char* dir : {"/content", "/content/bag", "/content/bag/icon", "/content/bag/icon/sub"}) {
            ASSERT_EQ(::mkdir((gRoot + dir).c_str(), 0755), 0);
        }
        // Three files beside the folder "sub" make four entries, so a count that included folders
        // would give 4 instead of 3.
        for (const char* file : {"/1.png", "/2.png", "/3.png"}) writeFile(gRoot + "/content/bag/icon" + file);

        JvmLauncher::Config config;
        config.classPath = {GAME_SERVICES_JAR};
        // GAME_LIBRARY_FILE is joined to the text before it by the compiler and so has to be a
        // string literal. The Pictures and writable folders are only named here, not created, so
        // whatever writes to them must make them first.
        config.options = {"-Xcheck:jni", "-Dgame.library.path=" GAME_LIBRARY_FILE, "-Dgame.resource.root=" + gRoot,
                          "-Dgame.storage.path=" + gRoot + "/Pictures", "-Dgame.writable.path=" + gRoot + "/writable"};
        JNIEnv* env = nullptr;
        ASSERT_NE(JvmLauncher::start(config, &env), nullptr);
        // Reports from the services' own threads then wait in the render-thread queue.
        RenderThread::markCurrent();
        // Comes last, since starting the services needs the VM, the folders and the render thread
        // mark to be in place.
        ASSERT_TRUE(JvmLauncher::callStaticVoid(env, "com/common/desktop/DesktopServices", "start"));
    }
    void TearDown() override { std::system(("rm -rf '" + gRoot + "'").c_str()); }
};

// Registered during static initialisation, ahead of the test run. GoogleTest takes ownership of
// the object and deletes it; the variable exists only to make the call happen.
[[maybe_unused]] ::testing::Environment* const kJvm = ::testing::AddGlobalTestEnvironment(new DesktopJvm);

TEST(DesktopServices, PlatformAnswersAreTheDesktops) {
    VMQInternalLibManager* system = VMQInternalLibManager::getInstance();
    EXPECT_TRUE(system->checkNetworkAvailable());
    EXPECT_FALSE(system->isTablet());
    EXPECT_FALSE(system->hasRated());
    EXPECT_EQ(system->densityScale(), 1.0f);
    // This is the game.storage.path option coming back through Java, which shows that the options
    // reached the services.
    EXPECT_EQ(system->getSDCardPath(), gRoot + "/Pictures");
    // The path is relative to the folder given as game.resource.root.
    EXPECT_EQ(system->listAssetFiles("content/bag/icon"), 3) << "files only, not the subfolder";
    // A folder that does not exist counts as empty and is not an error.
    EXPECT_EQ(system->listAssetFiles("content/none"), 0);

    // The desktop banner accepts the show but reports a width of 0, so code that lays out around a
    // banner must cope with a shown banner that has no size.
    EXPECT_TRUE(AdsManager::getInstance()->showAds(ADS_TYPE_BANNER));
    EXPECT_EQ(AdsManager::getInstance()->getBannerWidth(), 0.0f);
    EXPECT_TRUE(VMQMoreGameManager::getInstance()->getIconsPath().empty());
    EXPECT_EQ(VMQMoreGameManager::getInstance()->getButtonImagePath(), "");
}

TEST(DesktopServices, AnalyticsGoToTheLogInTheWritableFolder) {
    Analytics::getInstance()->sendScreenEvent("quenby2.0_cover");
    Analytics::getInstance()->sendEvent("RewaredAds", "Play Successful.");
    // Opened straight after the sends, so each entry has to be in the file by the time its call
    // returns.
    std::ifstream file(gRoot + "/writable/analytics.log");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("screen quenby2.0_cover"), std::string::npos);
    EXPECT_NE(text.str().find("event RewaredAds = Play Successful."), std::string::npos);
}

TEST(DesktopServices, PhotosGoToThePicturesFolder) {
    engine::RefPtr<engine::Image> image(new engine::Image());
    // The RefPtr took a reference of its own; this gives up the one from new, leaving the RefPtr
    // as sole owner.
    image->release();
    // Two by two pixels of four bytes, 16 in all, which is the size passed on the next line.
    const unsigned char pixels[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255};
    ASSERT_TRUE(image->initWithRawData(pixels, sizeof pixels, 2, 2));
    bool saved = false;
    // The callback must run before saveToAlbum returns: it writes to a local, and the result is
    // checked without a frame in between.
    VMQInternalLibManager::getInstance()->saveToAlbum(image.get(), [&](bool ok) { saved = ok; }, "Plumhallow");
    EXPECT_TRUE(saved);
    struct stat info;
    // Checks only that the album folder, named by the last argument, now exists under Pictures,
    // not the image in it.
    EXPECT_EQ(::stat((gRoot + "/Pictures/Plumhallow").c_str(), &info), 0);
}

} // namespace
