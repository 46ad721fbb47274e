/*
 * Passes each call straight to the FileUtility method of the same name and returns its answer
 * unchanged. No state is kept and nothing is checked here, so how an empty path, a null pointer or
 * a failed operation is treated depends on FileUtility alone. Behaviour should be changed there,
 * or the two classes will differ.
 */
#include "framework/VMQFileUtility.h"

#include "framework/FileUtility.h"

int VMQFileUtility::getImgFileCount(const std::string& folder) {
    return FileUtility::getImgFileCount(folder);
}
std::string VMQFileUtility::getStoragePath() {
    return FileUtility::getStoragePath();
}
bool VMQFileUtility::createDirectory(const char* path) {
    return FileUtility::createDirectory(path);
}
std::string VMQFileUtility::getFileDirectory(const std::string& path) {
    return FileUtility::getFileDirectory(path);
}
bool VMQFileUtility::isFileExist(const std::string& path) {
    return FileUtility::isFileExist(path);
}
bool VMQFileUtility::createFile(const std::string& path) {
    return FileUtility::createFile(path);
}
bool VMQFileUtility::removeDir(const std::string& path) {
    return FileUtility::removeDir(path);
}
std::string VMQFileUtility::get_file_path(const char* directory, const char* name) {
    return FileUtility::get_file_path(directory, name);
}
bool VMQFileUtility::is_dir(const char* path) {
    return FileUtility::is_dir(path);
}
bool VMQFileUtility::is_file(const char* path) {
    return FileUtility::is_file(path);
}
