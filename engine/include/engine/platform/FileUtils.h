#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

/// Finds and reads the app's files. A relative name is tried under each search path in order as a prefix
/// of the resource root, then under the resource root itself; absolute paths pass unchanged.
class FileUtils {
public:
    static FileUtils* getInstance();

    /// The folder that relative names and search paths are resolved against (default: "assets" beside the
    /// executable; when that does not exist $GAME_ASSETS, else the working directory). Ends with '/'. An empty
    /// root goes back to the default.
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return resourceRoot_; }

    /// Replaces the search paths; each is relative to the resource root (or absolute). They are kept with a
    /// trailing '/' and without repeats.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void addSearchPath(const std::string& path, bool front = false);

    /// The full path of the file `name`, or "" when no candidate exists. Hits are cached until the root or
    /// the search paths change; misses are not, so a file that appears later is found.
    std::string fullPathForFilename(const std::string& name) const;
    /// Like `fullPathForFilename`, for a folder; the result ends with '/'.
    std::string fullPathForDirectory(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& name) const;

    /// Reads a whole file found by `fullPathForFilename`; empty (and one log line) when it cannot.
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    /// Names of the regular files directly inside an asset folder, sorted; empty when there is none.
    std::vector<std::string> listFiles(const std::string& folder) const;

    /// A folder the app may write to, ending with '/'; created on first use. The default is
    /// $XDG_DATA_HOME/fashion-game/, else ~/.local/share/fashion-game/; an empty path goes back to it. A
    /// folder that cannot be made is logged once; the path is given all the same.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    /// Reads a property-list file (dictionary at the top); empty with one log line when missing or broken.
    ValueMap getValueMapFromFile(const std::string& name) const;
    /// Reads a property-list file whose top element is an array.
    ValueVector getValueVectorFromFile(const std::string& name) const;

    /// Writes `data` to `path` atomically: "<path>.tmp-<pid>" is written, synced and renamed over `path`, so
    /// readers see the old or the new content, never a part. False (one log line, temporary file removed,
    /// old file untouched) on failure.
    static bool writeFileAtomically(const std::string& path, const std::string& data);
    /// As above without the log line: false with the reason in `fault`.
    static bool writeFileAtomically(const std::string& path, const std::string& data, std::string* fault);
    /// Removes the temporary files that atomic writes into `folder` left when their process was killed
    /// (those of processes still running are theirs).
    static void removeStaleTemporaries(const std::string& folder);

private:
    FileUtils();
    std::string resolve(const std::string& name, bool directory) const;
    void clearCache();

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    mutable std::string writablePath_;
    mutable bool warnedWritable_ = false;
    // Loader threads resolve names too; the lock covers the caches and the lazily made writable path.
    mutable std::mutex mutex_;
    mutable std::unordered_map<std::string, std::string> cache_;
    mutable std::unordered_map<std::string, std::string> directoryCache_;
};

} // namespace engine
