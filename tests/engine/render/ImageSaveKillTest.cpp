#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GLTestEnvironment.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"
#include "support/KillLoop.h"

using namespace engine;

namespace {

// Noise compresses badly, so each picture takes a while to write.
RefPtr<Image> noisePicture(int round) {
    constexpr int kSide = 256;
    std::vector<unsigned char> pixels(kSide * kSide * 4);
    unsigned state = 2166136261u ^ static_cast<unsigned>(round);
    for (unsigned char& byte : pixels) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<unsigned char>(state >> 24);
    }
    RefPtr<Image> image = adoptRef(new Image());
    image->initWithRawData(pixels.data(), pixels.size(), kSide, kSide);
    return image;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    if (dir) ::closedir(dir);
    return names;
}

} // namespace

// The photo album saves through Image::saveToFile: whatever moment a kill strikes, a picture under its
// final name is whole.
TEST(ImageSaveKillTest, APictureKilledWhileSavedNeverStandsHalfWritten) {
    const std::string folder = test::makeTempFolder("image-save-kill");
    int round = 0;
    std::vector<std::string> checked;
    killtest::killRepeatedly(
        20, 24,
        [&](const killtest::Announce& announce) {
            for (int n = 0;; ++n) {
                RefPtr<Image> picture = noisePicture(n);
                const std::string name = folder + "photo-" + std::to_string(round) + "-" + std::to_string(n);
                announce();
                if (!picture->saveToFile(name + (n % 2 ? ".jpg" : ".png"))) ::_exit(4);
            }
        },
        [&] {
            ++round;
            for (const std::string& name : namesIn(folder)) {
                if (name.find(".tmp-") != std::string::npos) continue;
                if (std::find(checked.begin(), checked.end(), name) != checked.end()) continue;
                checked.push_back(name);
                RefPtr<Image> read = adoptRef(new Image());
                EXPECT_TRUE(read->initWithImageFile(folder + name)) << name << " stands half written";
                EXPECT_EQ(read->getWidth(), 256) << name;
            }
        });
}

// A full disk (a file size limit stands in for it) stops the write part way: the picture is not there at
// all rather than cut short under its name.
TEST(ImageSaveKillTest, APictureThatDoesNotFitLeavesNoFile) {
    const std::string path = test::makeTempFolder("image-save-full") + "photo.png";
    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 16 * 1024;
    sighandler_t oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = noisePicture(1)->saveToFile(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_NE(::access(path.c_str(), F_OK), 0) << "a cut-short picture stands under its final name";
}
