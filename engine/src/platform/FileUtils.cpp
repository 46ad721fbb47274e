/*
 * Finds game files by relative name, reads them whole, and writes files so that a half-written one
 * never takes the real name. Lookups and reads go through resolve, which tries the search paths in
 * order, then the resource root, and remembers what it found in two caches. Changing the root or
 * the list of search paths empties those caches, since they hold full paths built from the old
 * settings. One mutex covers the caches and the writable folder's state. Saving goes through a
 * temporary file named after the process, and a separate cleanup removes temporaries whose process
 * has ended.
 */
#include "engine/platform/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/PlistReader.h"
#include "ReadWhole.h"

namespace engine {

namespace {

// An empty path stays empty: adding a slash would turn a relative join into one from the file
// system root. Otherwise "a" becomes "a/" and "a/" stays as it is, so a name can be appended
// directly.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// stat follows links, so a link to a regular file passes; a missing or unreachable path gives
// false.
bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string workingDirectory() {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer)) return withSlash(buffer);
    return "./";
}

// Tries an "assets" folder beside the executable, then GAME_ASSETS, then the working directory.
// GAME_ASSETS is taken as given, without checking that the folder exists.
std::string defaultResourceRoot() {
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n > 0) {
        // readlink writes no terminating null, so the string must be built from the returned
        // length.
        std::string exe(buffer, static_cast<size_t>(n));
        // Keeps everything through the last slash: "/opt/game/run" gives "/opt/game/assets".
        std::string assets = exe.substr(0, exe.rfind('/') + 1) + "assets";
        if (isDirectory(assets)) return withSlash(assets);
    }
    const char* env = std::getenv("GAME_ASSETS");
    if (env && *env) return withSlash(env);
    return workingDirectory();
}

std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, otherwise the folder would depend on where the game was
    // started.
    if (xdg && isAbsolute(xdg)) return withSlash(xdg) + "fashion-game/";
    const char* home = std::getenv("HOME");
    std::string base;
    if (home && *home) {
        base = home;
    } else if (const passwd* pw = ::getpwuid(::getuid())) {
        base = pw->pw_dir;
    } else {
        base = "/tmp";
    }
    return withSlash(base) + ".local/share/fashion-game/";
}

// mkdir -p; true when the folder exists afterwards.
bool makeDirectories(const std::string& path) {
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        // Searching from pos + 1 steps over a leading slash: "/a/b/" creates "/a", then "/a/b",
        // then tries the whole path, which already exists by then.
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        // EEXIST is also reported when a plain file has the name, so the final isDirectory check
        // decides the result.
        if (!partial.empty() && ::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return isDirectory(path);
}

// write may accept only part of the data, so the loop continues from where it stopped, and repeats
// a call interrupted by a signal. Empty data succeeds without a write.
bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() : resourceRoot_(defaultResourceRoot()) {}

// Takes mutex_ itself, and std::mutex is not recursive, so a caller must not already hold it.
void FileUtils::clearCache() {
    std::lock_guard<std::mutex> lock(mutex_);
    cache_.clear();
    directoryCache_.clear();
}

// An empty root brings back the default.
void FileUtils::setResourceRoot(const std::string& root) {
    resourceRoot_ = root.empty() ? defaultResourceRoot() : withSlash(root);
    clearCache();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths) {
        // The slash is added before comparing, so "hd" and "hd/" count as one path; the first
        // occurrence sets the position.
        std::string normal = withSlash(path);
        if (std::find(searchPaths_.begin(), searchPaths_.end(), normal) == searchPaths_.end())
            searchPaths_.push_back(normal);
    }
    clearCache();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string normal = withSlash(path);
    // A path already listed keeps its place, even when front is true.
    if (std::find(searchPaths_.begin(), searchPaths_.end(), normal) != searchPaths_.end()) return;
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), normal);
    } else {
        searchPaths_.push_back(normal);
    }
    clearCache();
}

// An absolute name is checked directly and never cached. A failed lookup is not cached either, so
// a file that appears later can be found; a remembered hit is returned without looking at the disk
// again.
std::string FileUtils::resolve(const std::string& name, bool directory) const {
    if (name.empty()) return "";
    auto exists = directory ? isDirectory : isRegularFile;
    auto finish = [directory](const std::string& path) { return directory ? withSlash(path) : path; };
    if (isAbsolute(name)) return exists(name) ? finish(name) : "";

    // Files and folders need separate caches because one name may be asked for as either.
    auto& cache = directory ? directoryCache_ : cache_;
    {
        // The lock is released before the disk search. Two threads may then search for the same
        // name, and emplace keeps the entry that arrives first.
        std::lock_guard<std::mutex> lock(mutex_);
        auto hit = cache.find(name);
        if (hit != cache.end()) return hit->second;
    }
    std::string found;
    for (const std::string& searchPath : searchPaths_) {
        // With root "/g/assets/", search path "hd/" and name "a.png", the candidate is
        // "/g/assets/hd/a.png". An absolute search path is used without the root.
        std::string candidate = (isAbsolute(searchPath) ? searchPath : resourceRoot_ + searchPath) + name;
        if (exists(candidate)) {
            found = candidate;
            break;
        }
    }
    if (found.empty() && exists(resourceRoot_ + name)) found = resourceRoot_ + name;
    if (found.empty()) return "";
    found = finish(found);
    std::lock_guard<std::mutex> lock(mutex_);
    cache.emplace(name, found);
    return found;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const { return resolve(name, false); }

std::string FileUtils::fullPathForDirectory(const std::string& name) const { return resolve(name, true); }

bool FileUtils::isFileExist(const std::string& name) const { return !resolve(name, false).empty(); }

bool FileUtils::isDirectoryExist(const std::string& name) const { return !resolve(name, true).empty(); }

namespace {

// A missing file, an unreadable file and an empty file all return empty bytes; only the first two
// log a warning.
template <typename Bytes>
Bytes readResolved(const FileUtils& files, const std::string& name) {
    Bytes bytes;
    std::string path = files.fullPathForFilename(name);
    if (path.empty()) {
        ENGINE_LOG_WARN("file", "file not found: %s", name.c_str());
        return bytes;
    }
    std::string fault;
    if (!detail::readWhole(path, bytes, fault)) {
        ENGINE_LOG_WARN("file", "file broken: %s: cannot read it: %s", path.c_str(), fault.c_str());
        // Drops bytes read before the failure, so callers never receive part of a file.
        bytes.clear();
    }
    return bytes;
}

} // namespace

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readResolved<std::string>(*this, name);
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    return readResolved<std::vector<unsigned char>>(*this, name);
}

// Returns bare names from this one folder, leaving out subfolders. A folder that is missing or
// cannot be opened gives an empty list without a warning.
std::vector<std::string> FileUtils::listFiles(const std::string& folder) const {
    std::vector<std::string> names;
    std::string path = fullPathForDirectory(folder);
    if (path.empty()) return names;
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        // d_type is DT_UNKNOWN on some file systems, and a link to a file counts as a file: ask stat.
        if (isRegularFile(path + entry->d_name)) names.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    // readdir promises no order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // The default is chosen on first use, and again after setWritablePath was given an empty path.
    if (writablePath_.empty()) writablePath_ = defaultWritablePath();
    // The folder is checked at each call, so one deleted while the game runs is created again. The
    // path is returned even when creation fails.
    if (!isDirectory(writablePath_) && !makeDirectories(writablePath_) && !warnedWritable_) {
        // Asked for at every save: once is enough, the game goes on without saving.
        warnedWritable_ = true;
        ENGINE_LOG_WARN("file", "cannot create the writable folder %s: %s", writablePath_.c_str(),
                        std::strerror(errno));
    }
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = withSlash(path);
    // Lets a new folder give its own warning. The folder itself is created by the next
    // getWritablePath call.
    warnedWritable_ = false;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        ENGINE_LOG_WARN("plist", "file not found: %s", name.c_str());
        return {};
    }
    return PlistReader::dictionaryFromFile(path);
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        ENGINE_LOG_WARN("plist", "file not found: %s", name.c_str());
        return {};
    }
    return PlistReader::arrayFromFile(path);
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) {
    std::string fault;
    if (writeFileAtomically(path, data, &fault)) return true;
    ENGINE_LOG_WARN("file", "cannot write %s: %s", path.c_str(), fault.c_str());
    return false;
}

namespace {

constexpr const char* kTemporaryMark = ".tmp-";

// The process id keeps two processes from writing the same temporary: "save.plist" in process 123
// uses "save.plist.tmp-123". Staying in the target's folder keeps the rename within one directory.
// removeStaleTemporaries relies on this exact form.
std::string temporaryNameFor(const std::string& path) { return path + kTemporaryMark + std::to_string(::getpid()); }

} // namespace

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data, std::string* fault) {
    std::string temp = temporaryNameFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *fault = std::strerror(errno);
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on incomplete contents.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // Saved at once because close and unlink may overwrite errno.
    int error = errno;
    // Some file systems report a delayed write error only at close, so its failure also stops the
    // rename.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        *fault = std::strerror(error);
        return false;
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    std::string folder = path.find('/') == std::string::npos ? "." : path.substr(0, path.rfind('/') + 1);
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// Deletes temporaries left by ended processes. Names that do not end in the mark plus a plain
// number are left alone.
void FileUtils::removeStaleTemporaries(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const std::size_t mark = name.rfind(kTemporaryMark);
        if (mark == std::string::npos || mark == 0) continue;
        const std::string digits = name.substr(mark + std::strlen(kTemporaryMark));
        // Nine digits at most keeps the number within a 32-bit pid_t: 999999999 is below
        // 2147483647, so stol cannot overflow either.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        // A process that no longer runs will never finish or remove its temporary.
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // Signal 0 delivers nothing and only tests for the process. Other errors, such as EPERM
        // for another user's process, mean it may still be running, so its file stays.
        if (::kill(pid, 0) != 0 && errno == ESRCH) stale.push_back(withSlash(folder) + name);
    }
    ::closedir(dir);
    // Deleting after the scan avoids changing the directory while readdir walks it.
    for (const std::string& path : stale) ::unlink(path.c_str());
}

} // namespace engine
