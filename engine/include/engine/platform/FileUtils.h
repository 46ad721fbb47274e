#pragma once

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
    /// executable, or the working directory when that does not exist). Ends with '/'.
    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return resourceRoot_; }

    /// Replaces the search paths; each is relative to the resource root (or absolute).
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    void addSearchPath(const std::string& path, bool front = false);

    /// The full path of `name`, or "" when no candidate exists. Results are cached until the paths change.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& name) const;

    /// Reads a whole file found by `fullPathForFilename`; empty (and one log line) when it cannot.
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    std::string getStringFromFile(const std::string& name) const;

    /// Names of the regular files directly inside an asset folder, sorted; empty when there is none.
    std::vector<std::string> listFiles(const std::string& folder) const;

    /// A folder the app may write to, ending with '/'; created on first use.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    /// Reads a property-list file (dictionary at the top); empty with one log line when missing or broken.
    ValueMap getValueMapFromFile(const std::string& name) const;
    /// Reads a property-list file whose top element is an array.
    ValueVector getValueVectorFromFile(const std::string& name) const;

    /// Writes `data` to `path` atomically (temporary file beside it, then rename). False on failure.
    static bool writeFileAtomically(const std::string& path, const std::string& data);

private:
    FileUtils();
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    mutable std::unordered_map<std::string, std::string> cache_;
};

} // namespace engine
