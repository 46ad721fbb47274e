/*
 * Forwards platform requests to the bridge singletons, mostly SystemFunctionJNI, and does the file
 * work of the photo album itself. Saving a photo runs in a fixed order: ask the bridge for the
 * storage root, make the album folder, clear stale temporaries, find a free name from the local
 * time, write, report to the callback, and request the media scan. The singleton is made on first
 * use and holds no state besides its own pointer.
 */
#include "platform/system/VMQInternalLibManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "platform/jni/JniSupport.h"
#include "platform/moregame/MoreGamesJNI.h"
#include "platform/newsblast/NewBlastJNI.h"
#include "platform/system/SystemFunctionJNI.h"

namespace {

// Photos of one second share a name; later ones get "-2", "-3", ... up to this many.
constexpr int kMaxSameSecondPhotos = 100;

// Whatever stat can reach counts as existing, directories included; any stat failure counts as
// absent.
bool pathExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The first free "<folder>/<stamp>[-n].jpg", or "" when every candidate is taken.
std::string freePhotoPath(const std::string& folder, const char* stamp) {
    // Large enough for the longest case: a stamp of 99 characters from the caller's 100-byte
    // buffer, "-100.jpg" with 8, and the terminator make 108.
    char name[128];
    // The first candidate carries no suffix. If "<stamp>.jpg" and "<stamp>-2.jpg" exist, n reaches
    // 3 and "<stamp>-3.jpg" is returned.
    for (int n = 1; n <= kMaxSameSecondPhotos; ++n) {
        if (n == 1) {
            std::snprintf(name, sizeof name, "%s.jpg", stamp);
        } else {
            std::snprintf(name, sizeof name, "%s-%d.jpg", stamp, n);
        }
        std::string path = folder + "/" + name;
        if (!pathExists(path)) return path;
    }
    return std::string();
}

} // namespace

VMQInternalLibManager* VMQInternalLibManager::instance_ = nullptr;

VMQInternalLibManager* VMQInternalLibManager::getInstance() {
    if (instance_ == nullptr) instance_ = new VMQInternalLibManager();
    return instance_;
}

void VMQInternalLibManager::popAlertDialog(const char* message) {
    SystemFunctionJNI::getInstance()->popAlertDialog(message);
}

bool VMQInternalLibManager::checkNetworkAvailable() { return SystemFunctionJNI::getInstance()->checkNetworkAvailable(); }

bool VMQInternalLibManager::isTablet() { return SystemFunctionJNI::getInstance()->isTabletAvailable(); }

// Every outcome reaches the callback below: a missing root, a missing image and a used-up name
// range only log and leave `written` false.
void VMQInternalLibManager::saveToAlbum(engine::Image* image, const std::function<void(bool)>& callback,
                                        const std::string& album) {
    const std::string root = getSDCardPath();
    bool written = false;
    std::string path;
    if (root.empty()) {
        engine::androidLog(6, jni::kTag, "saveToAlbum: no storage path, nothing written");
    } else if (image == nullptr) {
        engine::androidLog(6, jni::kTag, "saveToAlbum: no image, nothing written");
    } else {
        const std::string folder = root + "/" + album;
        // Only the last level is created, so the storage root must exist already, and an album
        // name containing a slash needs its parent folders in place.
        createDirectory(folder.c_str());
        // Photos are written to a temporary and renamed; one whose writer was killed is cleared here.
        engine::FileUtils::removeStaleTemporaries(folder);

        const engine::CalendarDate now = engine::Clock::current().localNow();
        char stamp[100];
        // The fields are zero-padded so that names of four-digit years sort by time: 9 March 2024
        // at 7:05:02 gives "2024-03-09 07:05:02".
        std::snprintf(stamp, sizeof stamp, "%d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                      now.minute, now.second);
        std::printf("%s\n", stamp);

        path = freePhotoPath(folder, stamp);
        if (path.empty()) {
            engine::androidLog(6, jni::kTag, "saveToAlbum: too many photos named %s", stamp);
        } else {
            written = image->saveToFile(path, true);
        }
    }
    // The callback runs before the scan is requested, so it cannot count on the gallery showing
    // the photo yet. The scan depends on `written` and not on `path`, which is also set when the
    // write itself failed.
    if (callback) callback(written);
    if (written) refreshDCIM(path);
}

void VMQInternalLibManager::rateUs() { SystemFunctionJNI::getInstance()->rateUs(); }

void VMQInternalLibManager::sendEmail(const char* subject, const char* message) {
    SystemFunctionJNI::getInstance()->sendEmail(subject, message);
}

void VMQInternalLibManager::sendEmailAndFilePic(const char* subject, const char* message, const char* filePath) {
    SystemFunctionJNI::getInstance()->sendEmailAndFilePic(subject, message, filePath);
}

void VMQInternalLibManager::endSession() { SystemFunctionJNI::getInstance()->endSession(); }

bool VMQInternalLibManager::hasRated() { return SystemFunctionJNI::getInstance()->hasRated(); }

void VMQInternalLibManager::refreshDCIM(const std::string& filePath) {
    SystemFunctionJNI::getInstance()->refreshDCIM(filePath);
}

std::string VMQInternalLibManager::getSDCardPath() { return SystemFunctionJNI::getInstance()->getSdCardPath(); }

void VMQInternalLibManager::makeToast(const char* message) { SystemFunctionJNI::getInstance()->makeToast(message); }

int VMQInternalLibManager::listAssetFiles(const std::string& folder) {
    return SystemFunctionJNI::getInstance()->listAssetFiles(folder);
}

float VMQInternalLibManager::densityScale() { return SystemFunctionJNI::getInstance()->densityScale(); }

bool VMQInternalLibManager::createDirectory(const char* path) {
    if (path == nullptr || *path == '\0') return false;
    if (::mkdir(path, 0777) == 0) return true;
    struct stat info;
    // errno has to be read before stat, which may overwrite it; the left-to-right order of &&
    // ensures that. EEXIST is also reported when a plain file has the name, so the directory test
    // decides.
    return errno == EEXIST && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

void VMQInternalLibManager::showMoreGames() { MoreGamesJNI::getInstance()->show(1, nullptr); }

void VMQInternalLibManager::doNewsBlast() { NewBlastJNI::getInstance()->doNewsBlast(); }
