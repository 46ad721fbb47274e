#pragma once

// A scratch folder under /tmp for one test, removed with everything in it when the test ends.

#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace test {

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/platform-test-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path_ = made ? std::string(made) + "/" : std::string();
    }
    ~TempDir() {
        if (!path_.empty())
            ::nftw(path_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return ::remove(p); }, 16,
                   FTW_DEPTH | FTW_PHYS);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder, ending with '/'; empty when it could not be made.
    const std::string& path() const { return path_; }

    /// Writes `content` to `relative` inside the folder, making the folders on the way.
    std::string write(const std::string& relative, const std::string& content) const {
        std::string full = makeParents(relative);
        std::ofstream(full, std::ios::binary) << content;
        return full;
    }
    std::string makeDirectory(const std::string& relative) const {
        std::string full = makeParents(relative + "/x");
        return full.substr(0, full.size() - 1);
    }
    static std::string read(const std::string& full) {
        std::ifstream in(full, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

private:
    std::string makeParents(const std::string& relative) const {
        std::string full = path_ + relative;
        for (size_t pos = path_.size(); (pos = full.find('/', pos)) != std::string::npos; ++pos)
            ::mkdir(full.substr(0, pos).c_str(), 0755);
        return full;
    }

    std::string path_;
};

} // namespace test
} // namespace engine
