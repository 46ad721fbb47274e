#pragma once

#include <string>

/// The same static file helpers as FileUtility, under the name the platform layer's code uses.
class VMQFileUtility {
public:
    static int getImgFileCount(const std::string& folder);
    static std::string getStoragePath();
    static bool createDirectory(const char* path);
    static std::string getFileDirectory(const std::string& path);
    static bool isFileExist(const std::string& path);
    static bool createFile(const std::string& path);
    static bool removeDir(const std::string& path);
    static std::string get_file_path(const char* directory, const char* name);
    static bool is_dir(const char* path);
    static bool is_file(const char* path);

    VMQFileUtility() = delete;
};
