/*
 * Wraps POSIX and stdio file calls in stateless helpers that report failure through their return
 * values; asset counts and the storage path come from VMQInternalLibManager instead. The recursive
 * part is removeDir, which builds child paths with get_file_path and lets is_dir and is_file
 * decide how each entry is deleted.
 */
#include "framework/FileUtility.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/system/VMQInternalLibManager.h"

int FileUtility::getImgFileCount(const std::string& folder) {
    return VMQInternalLibManager::getInstance()->listAssetFiles(folder);
}

std::string FileUtility::getStoragePath() {
    return VMQInternalLibManager::getInstance()->getSDCardPath();
}

bool FileUtility::createDirectory(const char* path) {
    if (!path || !*path) return false;
    // Cleared so the folder is open to the gallery and other apps, as the album folder must be.
    mode_t previous = ::umask(0);
    int result = ::mkdir(path, 0777);
    // errno is copied right after mkdir, before another call can overwrite it; it has meaning only
    // when result is not 0.
    int error = errno;
    ::umask(previous);
    if (result == 0) return true;
    // EEXIST also comes back when a regular file or a symbolic link holds the name, so is_dir has
    // the last word.
    return error == EEXIST && is_dir(path);
}

std::string FileUtility::getFileDirectory(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return path;
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool FileUtility::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    // Tests by opening, so a file that exists but may not be read counts as absent.
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool FileUtility::createFile(const std::string& path) {
    if (path.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    return std::fclose(file) == 0;
}

bool FileUtility::removeDir(const std::string& path) {
    if (is_file(path.c_str())) return ::unlink(path.c_str()) == 0;
    if (!is_dir(path.c_str())) return true;

    DIR* dir = ::opendir(path.c_str());
    if (!dir) return false;
    // Names are collected first so the listing is not changed while it is read.
    std::vector<std::string> children;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") children.push_back(get_file_path(path.c_str(), name.c_str()));
    }
    ::closedir(dir);

    bool ok = true;
    for (const std::string& child : children) {
        if (is_dir(child.c_str())) {
            // The call stands before "&& ok" so that it still runs after an earlier failure; one
            // stubborn entry does not stop the rest.
            ok = removeDir(child) && ok;
            // The recursive call empties the child but leaves it standing. If a symbolic link was
            // left inside, rmdir fails and the result becomes false.
            ok = ::rmdir(child.c_str()) == 0 && ok;
        } else if (is_file(child.c_str())) {
            ok = ::unlink(child.c_str()) == 0 && ok;
        }
    }
    return ok;
}

std::string FileUtility::get_file_path(const char* directory, const char* name) {
    std::string result = directory ? directory : "";
    if (!result.empty() && result.back() != '/') result += '/';
    result += name ? name : "";
    return result;
}

bool FileUtility::is_dir(const char* path) {
    struct stat status {};
    return path && ::lstat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

bool FileUtility::is_file(const char* path) {
    struct stat status {};
    return path && ::lstat(path, &status) == 0 && S_ISREG(status.st_mode);
}
