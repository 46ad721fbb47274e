#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "StandIns.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"
#include "platform/system/VMQInternalLibManager.h"

// Declared here so that a test can call the library's native entry point directly as a C function,
// without going through Java.
extern "C" JNIEXPORT void JNICALL Java_com_common_android_system_SystemFunction_nativeDestroy(JNIEnv*, jobject);

namespace {

class SystemBridge : public ::testing::Test {
protected:
    void SetUp() override {
        // The system bridge relies on an ad bridge having handed over the Java VM.
        ads_ = standins::registerService("com/common/android/ads/jni/InterstitialAdsJni");
        service_ = standins::registerService("com/common/android/system/SystemFunction");
        standins::reset();
    }
    void TearDown() override {
        standins::env()->DeleteGlobalRef(service_);
        standins::env()->DeleteGlobalRef(ads_);
    }

    jobject ads_ = nullptr;
    jobject service_ = nullptr;
};

TEST_F(SystemBridge, QueriesReturnTheJavaAnswers) {
    VMQInternalLibManager* system = VMQInternalLibManager::getInstance();
    standins::script("SystemFunction.densityScale", "2.5");
    standins::script("SystemFunction.listAssetFiles", "12");
    // Unscripted, the stand-in answers false and null: not the unregistered defaults (true, "").
    EXPECT_FALSE(system->checkNetworkAvailable());
    EXPECT_FALSE(system->isTablet());
    EXPECT_FALSE(system->hasRated());
    EXPECT_EQ(system->getSDCardPath(), "") << "a null String reads as empty";
    // 2.5 has an exact binary form, so comparing for equality holds after the trip through Java.
    EXPECT_EQ(system->densityScale(), 2.5f);
    EXPECT_EQ(system->listAssetFiles("content/bag/icon"), 12);
    system->popAlertDialog("");
    system->sendEmailAndFilePic("subject", "body", "/tmp/a.jpg");
    EXPECT_EQ(standins::calls(),
              (std::vector<std::string>{"SystemFunction.checkNetworkAvailable()", "SystemFunction.isTablet()",
                                        "SystemFunction.isRate()", "SystemFunction.getSdCardPath()",
                                        "SystemFunction.densityScale()", "SystemFunction.listAssetFiles(content/bag/icon)",
                                        "SystemFunction.popAlertDialog()",
                                        "SystemFunction.sendEmailAndFilePic(subject, body, /tmp/a.jpg)"}));
}

TEST_F(SystemBridge, DestroyLeavesAnUnregisteredBridge) {
    Java_com_common_android_system_SystemFunction_nativeDestroy(standins::env(), service_);
    EXPECT_TRUE(VMQInternalLibManager::getInstance()->checkNetworkAvailable());
    EXPECT_TRUE(standins::calls().empty());
}

// A temporary storage root that the stand-in hands out as the storage path.
class AlbumSave : public SystemBridge {
protected:
    void SetUp() override {
        // Goes first because it registers the service and ends with reset(), which would discard
        // the storage path scripted below.
        SystemBridge::SetUp();
        // A writable array, since mkdtemp replaces the six X characters in place with the name it
        // picked.
        char pattern[] = "/tmp/album-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root_ = pattern;
        standins::script("SystemFunction.getSdCardPath", root_);

        std::tm date = {};
        // The tm structure counts years from 1900 and months from zero, so 124 and 2 mean March
        // 2024.
        date.tm_year = 2024 - 1900;
        date.tm_mon = 2;
        date.tm_mday = 5;
        date.tm_hour = 9;
        date.tm_min = 7;
        date.tm_sec = 2;
        // timegm reads the fields as UTC, so the resulting seconds do not depend on the time zone
        // of the machine.
        clock_.setWallTime(static_cast<long>(::timegm(&date)));

        image_ = engine::RefPtr<engine::Image>(new engine::Image());
        image_->release();  // the holder keeps the only reference
        // Four bytes for each of 16 x 8 pixels, 512 in all, each set to 200.
        std::vector<unsigned char> pixels(16 * 8 * 4, 200);
        ASSERT_TRUE(image_->initWithRawData(pixels.data(), pixels.size(), 16, 8));
    }
    void TearDown() override {
        std::system(("rm -rf '" + root_ + "'").c_str());
        SystemBridge::TearDown();
    }
    // Saves the picture and returns what the callback reported. The callback writes to locals by
    // reference and is expected exactly once, before saveToAlbum returns.
    bool save(const std::string& album) {
        bool result = false;
        int calls = 0;
        VMQInternalLibManager::getInstance()->saveToAlbum(
            image_.get(),
            [&](bool ok) {
                ++calls;
                result = ok;
            },
            album);
        EXPECT_EQ(calls, 1);
        return result;
    }

    std::string root_;
    engine::ManualClock clock_;
    // Must stay below clock_: members are built in order of declaration and destroyed in reverse,
    // so the clock exists for as long as it is in use.
    engine::ScopedClock useClock_{clock_};
    engine::RefPtr<engine::Image> image_;
};

TEST_F(AlbumSave, WritesAJpegNamedAfterTheLocalTimeThenAsksForAMediaScan) {
    ASSERT_TRUE(save("A"));
    const std::string path = root_ + "/A/2024-03-05 09:07:02.jpg";
    engine::Image decoded;
    // Decoding the file shows that it holds a readable picture of the right size, not just that a
    // file of that name exists.
    ASSERT_TRUE(decoded.initWithImageFileThreadSafe(path));
    EXPECT_EQ(decoded.getWidth(), 16);
    EXPECT_EQ(decoded.getHeight(), 8);
    EXPECT_EQ(standins::callsOf("SystemFunction.refreshDCIM"),
              (std::vector<std::string>{"SystemFunction.refreshDCIM(" + path + ")"}));

    struct stat info;
    ASSERT_EQ(::stat((root_ + "/A").c_str(), &info), 0);
    // The umask can only be read by setting it, so it is set to 0 and put back at once. With a
    // mask of 022 the folder must have mode 0755.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0777 & ~mask) << "the album folder follows the process's umask";
}

// The clock does not move between the two saves, so both get the same time stamp. The second file
// must get the suffix "-2" instead of overwriting the first.
TEST_F(AlbumSave, SecondPhotoOfTheSameSecondKeepsTheFirst) {
    ASSERT_TRUE(save("A"));
    ASSERT_TRUE(save("A"));
    struct stat info;
    EXPECT_EQ(::stat((root_ + "/A/2024-03-05 09:07:02.jpg").c_str(), &info), 0);
    EXPECT_EQ(::stat((root_ + "/A/2024-03-05 09:07:02-2.jpg").c_str(), &info), 0);
}

TEST_F(AlbumSave, FailedWriteReportsFalseAndAsksForNoScan) {
    // A plain file where the album folder should be: nothing can be written under it.
    std::system(("touch '" + root_ + "/A'").c_str());
    EXPECT_FALSE(save("A"));
    EXPECT_TRUE(standins::callsOf("SystemFunction.refreshDCIM").empty());
}

} // namespace
