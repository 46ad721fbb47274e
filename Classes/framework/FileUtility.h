#pragma once

#include <string>

/// Static file helpers on plain paths with "/" as separator. Failures come back as results; nothing logs.
class FileUtility {
public:
    /// Number of files the platform lists in the asset folder (0 while the platform is not registered).
    static int getImgFileCount(const std::string& folder);
    /// The platform's photo root; empty while the platform is not registered.
    static std::string getStoragePath();

    /// Makes one directory with mode 0777 whatever the umask; parents are not made. True when the
    /// directory was made or already stood there.
    static bool createDirectory(const char* path);
    /// The part before the last "/": "a" for "a/b", "/" for "/x"; a path without "/" comes back whole,
    /// an empty one empty.
    static std::string getFileDirectory(const std::string& path);
    /// True when the file can be opened for reading.
    static bool isFileExist(const std::string& path);
    /// Creates the file, or empties it when it exists.
    static bool createFile(const std::string& path);
    /// Removes a regular file, or empties a directory tree (the directory itself stays). Symbolic links and
    /// other special entries are left alone. True when a missing path or everything asked went; false when
    /// something could not be listed or removed.
    static bool removeDir(const std::string& path);
    /// `directory` + "/" + `name`, without doubling a slash the directory already ends with; an empty
    /// directory gives the name alone.
    static std::string get_file_path(const char* directory, const char* name);
    /// The path's own status (links not followed) says directory / regular file; false when unreadable.
    static bool is_dir(const char* path);
    static bool is_file(const char* path);

    FileUtility() = delete;
};
